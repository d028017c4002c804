// Propagation of the deduction passes to a fixed point, and the trial
// search that assumes a cell's value, propagates, and keeps the opposite
// value when the assumption fails.
#pragma once

#include <cstdint>
#include <optional>

#include "model/puzzle_state.h"
#include "solver/assumed_boards.h"
#include "solver/bound_reads.h"
#include "solver/deduction_limits.h"
#include "solver/deduction_step.h"
#include "solver/sea_mark_effects.h"
#include "solver/snapshot.h"

// The search's own state beside the puzzle: one snapshot per level of
// nesting, and the caller's limits.
struct SearchState {
    SolverSnapshot trialBase;      // before a trial of trialSearch
    SolverSnapshot nestedBase;     // after the first assumption of a two-cell trial, unless `assumed` keeps it
    SolverSnapshot placementBase;  // before each trial placement
    SeaMarkScreen trialScreen;     // of the board at trialBase
    ShipRows trialShipRows;        // the ship pieces of the board at trialBase
    SeaMarkScreen nestedScreen;    // of the board after that assumption
    ExhaustedBoard exhausted;      // the last board the one- and two-cell trials found nothing on
    AssumedBoards assumed;         // what the one-cell trials of the sweep propagated to
    std::int32_t seaTrialSolved = 0;  // assuming sea for the cell under trial completed the board
    DeductionLimits limits;
    int placementsTried = 0;
    std::optional<StopReason> stopped;  // once set, everything returns at once
    // The explanation's visitor: set for the top level of a solve only, so
    // that what is only assumed (in trials, under a trial placement) is no
    // step. `step`: what the last decision of the trials was.
    const StepVisitor* visit = nullptr;
    DeductionStep step;
};

// Hands the step to the visitor; a visitor that has seen enough stops the
// solve.
void visitStep(SearchState& search, const DeductionStep& step, const PuzzleState& before, const PuzzleState& after);

// True once the caller's token was cancelled or the trial placements went
// past their limit (and from then on); `stopped` says which.
bool stopRequested(SearchState& search);

// Runs the passes until nothing changes. solveStatus: STATUS_NONE when the
// board is complete, STATUS_INVALID on a contradiction, STATUS_UNSOLVABLE
// when the passes stall with open cells left.
void propagate(PuzzleState& state);

// One step of trial reasoning on a board the passes have stalled on (as
// propagate leaves it with STATUS_UNSOLVABLE): every pass has run on it
// without effect, which the trials rely on. solveStatus: STATUS_NONE
// when it decided a cell or a line bound or completed the board,
// STATUS_ALTERNATIVE when the completed board has a second solution,
// STATUS_UNSOLVABLE (board unchanged) when it decided nothing.
void trialSearch(PuzzleState& state, SearchState& search);

// Propagation and trials alternated until the board is complete (0, or 5
// with a second solution), a contradiction is met (1) or the trials are
// exhausted (2).
void solveWithTrials(PuzzleState& state, SearchState& search);

// What the solve loop tries when the trials are exhausted; it leaves
// STATUS_UNSOLVABLE when it decided nothing.
using FinalFallback = void (*)(PuzzleState& state, SearchState& search);

// The loop of solveWithTrials without its first step, shared with the solve
// entry point, which passes its placement search as the fallback.
void runSolveLoop(PuzzleState& state, SearchState& search, FinalFallback fallback);
