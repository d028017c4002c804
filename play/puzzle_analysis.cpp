/*
 * Classifies a puzzle with up to two solver questions: is there a solution, and is there one that
 * differs from it. Only the latest puzzle is kept.
 */
#include "play/puzzle_analysis.h"

ExactSolver& AnalysisCache::solverOf(const ComposedPuzzle& composed)
{
    // Called for its effect: it makes exact_ belong to this puzzle.
    analysisOf(composed);
    return *exact_;
}

const PuzzleAnalysis& AnalysisCache::analysisOf(const ComposedPuzzle& composed)
{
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
    composed_ = composed;
    return analysis_;
}
