// The level of a puzzle: runs of the deductions of each level on a copy.
#include "generator/deduction_level.h"

#include "solver/auto_solve.h"
#include "solver/working_state.h"

namespace {

bool solvedTo(const PuzzleState& state, const CellTable& solution)
{
    if (state.solveStatus != STATUS_NONE) return false;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece != solution[x][y].piece) return false;
        }
    }
    return true;
}

bool cancelRequested(const DeductionLimits& limits)
{
    return limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed);
}

}  // namespace

DeductionRun runDeductions(const PuzzleState& puzzle, const CellTable& solution, PuzzleLevel level,
                           const DeductionLimits& limits)
{
    PuzzleState state = puzzle;
    // A run past the limit counts as not solving the puzzle, so it stops there.
    SolveControl control;
    control.alsoCancel = limits.cancel;
    control.placementLimit = limits.placements;
    if (level == PuzzleLevel::Hard) {
        autoSolve(state, &control);
    } else {
        buildWorkingState(state);
        if (state.solveStatus != STATUS_INVALID && level == PuzzleLevel::Easy) propagate(state);
        if (state.solveStatus != STATUS_INVALID && level == PuzzleLevel::Medium) {
            SearchState search;
            search.control = &control;
            solveWithTrials(state, search);
        }
    }
    DeductionRun run;
    run.cancelled = cancelRequested(limits);
    const bool withinLimit = control.placementsTried.load(std::memory_order_relaxed) <= limits.placements;
    run.solved = !run.cancelled && withinLimit && solvedTo(state, solution);
    run.board = state.cells;
    return run;
}

LevelFound findLevel(const PuzzleState& puzzle, const CellTable& solution, PuzzleLevel highest,
                     const DeductionLimits& limits)
{
    for (const PuzzleLevel level : {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard}) {
        if (level > highest) break;
        const DeductionRun run = runDeductions(puzzle, solution, level, limits);
        if (run.cancelled) return {std::nullopt, true};
        if (run.solved) return {level, false};
    }
    return {};
}
