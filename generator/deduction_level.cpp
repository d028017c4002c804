// The level of a puzzle: runs of the deductions of each level on a copy.
#include "generator/deduction_level.h"

namespace {

// A completed board is not enough: the status must be clear and each board cell must hold the
// solution's exact piece. Given flags and the ring are not compared.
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

}  // namespace

DeductionDepth depthOf(PuzzleLevel level)
{
    switch (level) {
    case PuzzleLevel::Easy: return DeductionDepth::Rules;
    case PuzzleLevel::Medium: return DeductionDepth::Trials;
    case PuzzleLevel::Hard: break;
    }
    return DeductionDepth::Placements;
}

LevelRun runLevel(const ComposedPuzzle& puzzle, const CellTable& solution, PuzzleLevel level,
                  const DeductionLimits& limits)
{
    // Each run starts from a fresh state, so nothing deduced at a lower level carries over.
    PuzzleState state = creationState(puzzle);
    LevelRun run;
    run.stopped = runDeductions(state, depthOf(level), limits);
    // A stopped run is never solved, whatever its board holds.
    run.solved = !run.stopped && solvedTo(state, solution);
    run.board = state.cells;
    return run;
}

LevelFound findLevel(const ComposedPuzzle& puzzle, const CellTable& solution, PuzzleLevel highest,
                     const DeductionLimits& limits)
{
    for (const PuzzleLevel level : {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard}) {
        // Relies on the levels being declared from easiest to hardest.
        if (level > highest) break;
        const LevelRun run = runLevel(puzzle, solution, level, limits);
        // Only cancelling ends the search here; a run that gave up counts as unsolved and the next
        // level is tried.
        if (run.stopped == StopReason::Cancelled) return {std::nullopt, run.stopped};
        if (run.solved) return {level, std::nullopt};
    }
    // Both fields empty: no level up to `highest` solved it.
    return {};
}
