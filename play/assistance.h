// What the hint and mistake-check commands leave for the screen, and the
// hint command's two steps: the first shows a cell, the same command again
// places it.
#pragma once

#include <string>
#include <vector>

#include "play/hint.h"
#include "play/mistake_check.h"

struct Assistance {
    CellTable board{};              // the board the marks were made for
    std::vector<BoardCell> wrong;   // pieces to mark red
    bool hintShown = false;         // `hint` names a cell to mark
    Hint hint;
    std::string notice;             // the line for the player
    AnalysisCache analysis;         // of the composed puzzle, for the next hints

    // The marks belong to the board as it is: nothing changed since.
    bool current(const PuzzleState& state) const { return state.cells == board; }
    bool showsSomething() const { return hintShown || !wrong.empty() || !notice.empty(); }

    // Drops the marks and the notice; the analysis stays for the next hint.
    void clearMarks(const PuzzleState& state);
};

struct AssistOutcome {
    bool placed = false;  // the hint's piece was placed as a move
};

// The hint command. When the hint shown is still current, places it as a
// move of the player; otherwise finds the next hint and shows it. Outside
// the solving modes it only says where it works.
AssistOutcome requestHint(PuzzleState& state, Assistance& assistance);

// The mistake check: marks the player's pieces that no solution has and
// says how many, or that the puzzle has no solution. Changes no piece.
void requestMistakeCheck(const PuzzleState& state, Assistance& assistance);
