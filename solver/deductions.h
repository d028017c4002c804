// The program's deductions as the rest of the program sees them: the table
// of the passes (solver/deduction_passes.h), a run to a chosen depth, and
// the solve step by step, each step with what decided it
// (solver/deduction_step.h).
#pragma once

#include <cstdint>
#include <optional>

#include "model/puzzle_state.h"
#include "solver/deduction_limits.h"
#include "solver/deduction_passes.h"
#include "solver/deduction_step.h"

enum class DeductionDepth : std::uint8_t {
    Rules,       // the passes to their fixed point
    Trials,      // and the one-cell, two-cell and line-bound trials
    Placements,  // and the trial placements: the automatic solve
};

// Runs the deductions of the depth on the puzzle on the board, in place; no
// player's piece may be on it. solveStatus: 0 when the board is complete, 1
// on a contradiction, 2 when the deductions of the depth stall (and 5 for a
// second solution found by the trials). At the depth Placements it is the
// automatic solve (autoSolve), which also gives every given cell back its
// composed code. When the run stopped (the reason is returned) the board
// and solveStatus mean nothing.
std::optional<StopReason> runDeductions(PuzzleState& state, DeductionDepth depth, const DeductionLimits& limits = {});

// The automatic solve of the puzzle on the board (autoSolve, no player's
// piece on the board), step by step: each step it takes is handed to
// `visit` with the board before and after it; the visitor may stop it. The
// solve decides exactly what it decides without a visitor.
std::optional<StopReason> solveStepByStep(PuzzleState& state, const StepVisitor& visit,
                                          const DeductionLimits& limits = {});
