// The solve entry point and its last resort, the placement search: each
// placement of one ship of the longest kind still unfound is tried with a
// full solve.
#pragma once

#include <optional>

#include "model/puzzle_state.h"
#include "solver/deduction_limits.h"
#include "solver/trial_search.h"

// Solves the puzzle on the board in place. No player's piece may be on the
// board (clearPlayerCells). Afterwards the board holds the answer, every
// given cell the code it was composed with, and solveStatus the outcome: 0,
// 1, 2 or 5. When the run stopped (the reason is returned) the board and
// solveStatus mean nothing. With a visitor, every step of the solve itself
// (not what it only assumes in trials and trial placements) is handed to
// it as it is taken, with why its trials failed; the solve decides the same.
std::optional<StopReason> autoSolve(PuzzleState& state, const DeductionLimits& limits = {},
                                    const StepVisitor* visit = nullptr);

// Tries every placement of one ship of the longest kind left. solveStatus:
// 0 when it completed the board or forced some cells, 5 when the completed
// board came with a second solution, 2 when it decided nothing.
void placementSearch(PuzzleState& state, SearchState& search);
