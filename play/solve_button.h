// What the automatic-solve button does to the puzzle, in its three steps:
// the status line asks the user to wait, the solve runs (on a copy, off the
// user-interface thread in the window), and its answer is taken or, when it
// was cancelled, the puzzle stays as it was before the button.
#pragma once

#include "model/puzzle_state.h"
#include "solver/auto_solve.h"
#include "solver/solve_control.h"

// The status line asks the user to wait.
void beginAutoSolve(PuzzleState& state);

// The solve starts from the composed puzzle (a player's piece, which a
// loaded file may hold, is cleared first) with no status, the exact solver
// makes the deductions' outcome true (exact/sound_outcome.h), and a
// finished solve leaves the solved mode.
SolveResult solveComposedPuzzle(PuzzleState& state, SolveControl* control = nullptr);

// Takes the answer of a finished solve of a copy of `state` into `state`;
// after a cancelled one only the request to wait leaves the status line.
void finishAutoSolve(PuzzleState& state, const PuzzleState& solved, SolveResult result);
