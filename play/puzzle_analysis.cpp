#include "play/puzzle_analysis.h"

namespace {

// The composed puzzle alone: the board size, the numbers, the fleet counts
// and the given cells.
PuzzleState composedPart(const PuzzleState& state)
{
    PuzzleState composed;
    composed.boardWidth = state.boardWidth;
    composed.boardHeight = state.boardHeight;
    composed.colClue = state.colClue;
    composed.rowClue = state.rowClue;
    for (int k = 0; k < FLEET_KINDS; ++k) composed.fleet[k].count = state.fleet[k].count;
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            if (state.cells[x][y].given == 1) composed.cells[x][y] = state.cells[x][y];
        }
    }
    return composed;
}

}  // namespace

ExactSolver& AnalysisCache::solverOf(const PuzzleState& state)
{
    analysisOf(state);
    return *exact_;
}

const PuzzleAnalysis& AnalysisCache::analysisOf(const PuzzleState& state)
{
    PuzzleState composed = composedPart(state);
    if (composed_ && *composed_ == composed) return analysis_;
    exact_ = std::make_unique<ExactSolver>(composed);
    exact_->fix(exact_->puzzleConditions());
    analysis_ = PuzzleAnalysis();
    if (exact_->solve({}) == ExactAnswer::Found) {
        analysis_.solution = exact_->solution();
        analysis_.outcome = exact_->solveOnce(exact_->differsFrom(analysis_.solution)) == ExactAnswer::Found
                                ? PuzzleAnalysis::Several
                                : PuzzleAnalysis::Unique;
    }
    composed_ = std::move(composed);
    return analysis_;
}
