// What the automatic-solve button does to the puzzle, in its three steps:
// the status line asks the user to wait, the solve runs (on a copy, off the
// user-interface thread in the window), and its answer is taken or, when it
// was cancelled, the puzzle stays as it was before the button.
#pragma once

#include <optional>

#include "model/cancel_token.h"
#include "model/puzzle_state.h"

// The status line asks the user to wait.
void beginAutoSolve(PuzzleState& state);

// The solve starts from the composed puzzle (a player's piece, which a
// loaded file may hold, is cleared first) with no status, the exact solver
// makes the deductions' outcome true (exact/sound_outcome.h), and a
// finished solve leaves the solved mode. Stops soon after the token (when
// there is one) is cancelled, and says so.
std::optional<StopReason> solveComposedPuzzle(PuzzleState& state, const CancelToken* cancel = nullptr);

// Takes the answer of a finished solve of a copy of `state` into `state`;
// after a stopped one only the request to wait leaves the status line.
void finishAutoSolve(PuzzleState& state, const PuzzleState& solved, std::optional<StopReason> stopped);
