// The words of the explanation and the hint, in Japanese: a cell as
// "（3列, 5行）", a line as "3列" or "5行", a piece, a contradiction, and a
// step's reason, short enough for the line under the board or in its
// longer form for the explanation view.
#pragma once

#include <string>

#include "play/solve_explanation.h"

std::string cellName(BoardCell cell);
std::string lineName(Lines lines, int line);
// "海", "船の上端", …; "船" for a ship cell whose shape is open.
std::string pieceWords(Piece piece);

std::string contradictionWords(const Contradiction& why);
std::string contradictionLongWords(const Contradiction& why);

// Why the step's cells are what they are: one sentence, or two.
std::string shortReason(const ExplainedStep& step);
// The same with the assumption, the contradiction and the conclusion
// spelled out.
std::string longReason(const ExplainedStep& step);
