/*
 * Sends a run either to the automatic solve or, for the two shallower depths, to the passes or the
 * trials on a working state built here first.
 */
#include "solver/deductions.h"

#include "solver/auto_solve.h"
#include "solver/trial_search.h"
#include "solver/working_state.h"

std::optional<StopReason> runDeductions(PuzzleState& state, DeductionDepth depth, const DeductionLimits& limits)
{
    if (depth == DeductionDepth::Placements) return autoSolve(state, limits);
    buildWorkingState(state);
    // Building can already show a contradiction; nullopt says only that the run was not stopped,
    // so the caller must still read solveStatus.
    if (state.solveStatus == STATUS_INVALID) return std::nullopt;
    if (depth == DeductionDepth::Rules) {
        propagate(state);
        return std::nullopt;
    }
    SearchState search;
    search.limits = limits;
    solveWithTrials(state, search);
    return search.stopped;
}

std::optional<StopReason> solveStepByStep(PuzzleState& state, const StepVisitor& visit, const DeductionLimits& limits)
{
    return autoSolve(state, limits, &visit);
}
