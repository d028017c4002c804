// The solve entry point and its last resort, the placement search: each
// placement of one ship of the longest kind still unfound is tried with a
// full solve.
#pragma once

#include "model/puzzle_state.h"
#include "solver/solve_control.h"
#include "solver/trial_search.h"

enum class SolveResult {
    Finished,   // the outcome is in solveStatus: 0, 1, 2 or 5
    Cancelled,  // stopped on request; the board and solveStatus mean nothing
};

// Solves the puzzle on the board in place. No player's piece may be on the
// board (clearPlayerCells). Afterwards the board holds the answer and every
// given cell the code it was composed with.
SolveResult autoSolve(PuzzleState& state, SolveControl* control = nullptr);

// What the solve button does to the puzzle: the solve starts from the
// composed puzzle (a player's piece, which a loaded file may hold, is
// cleared first) with no status, the exact solver makes the deductions'
// outcome true (exact/sound_outcome.h), and a finished solve leaves the
// solved mode.
SolveResult solveComposedPuzzle(PuzzleState& state, SolveControl* control = nullptr);

// Tries every placement of one ship of the longest kind left. solveStatus:
// 0 when it completed the board or forced some cells, 5 when the completed
// board came with a second solution, 2 when it decided nothing.
void placementSearch(PuzzleState& state, SearchState& search);
