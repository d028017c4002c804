// Checks of the player's pieces against the solutions of the composed
// puzzle, by the exact solver: which pieces no solution has, whether a
// complete board is solved, and whether the ships on the board are a
// solution's whole fleet.
#pragma once

#include <optional>
#include <vector>

#include "model/composed_puzzle.h"
#include "play/puzzle_analysis.h"

struct MistakeCheck {
    enum Outcome {
        Checked,     // `wrong` holds every piece of the player's that no solution has on its cell
        NoSolution,  // the composed puzzle has none
    };
    Outcome outcome = Checked;
    std::vector<BoardCell> wrong;  // in scan order
    // A solution that holds every piece of the player's, when one does.
    std::optional<CellTable> holdingAll;
};

// A player's piece (given 0, 21..27) is wrong when no solution of the
// composed puzzle (numbers, fleet, given cells) holds that piece on that
// cell. Reads the puzzle only. The analysis of the composed puzzle comes
// from `cache` when it holds it (and goes there), so that the check is
// quick on the next moves of a puzzle with one solution.
MistakeCheck findMistakes(const PuzzleState& state, AnalysisCache* cache = nullptr);

// Whether every cell of the board is sea or a shaped piece.
bool isBoardComplete(const PuzzleState& state);

// Whether every cell of the board is decided and the board is a solution
// of the composed puzzle.
bool isSolvedBoard(const PuzzleState& state);

// The board with its undecided cells made sea (as the player's pieces),
// when the ship pieces on it, the given ones included, are exactly the
// ship pieces of a solution of the composed puzzle and every other cell is
// sea or undecided; nothing otherwise. A solved board comes back as it is.
std::optional<CellTable> completedByFleet(const PuzzleState& state);

// The player's pieces as conditions of the composed puzzle's exact solver.
Conditions playerPieceConditions(ExactSolver& exact, const PuzzleState& state);
