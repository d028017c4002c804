/*
 * Turns a solve by the program's deductions into step counts, a score and a level. countSolveSteps
 * builds a board from the puzzle and passes each step that solveStepByStep reports to a
 * StepCounter; the level is worked out again after every step, so the solve can end once it passes
 * the highest level wanted. ratePuzzle counts without that cap, scores the result and then has the
 * final board checked, because the level means something only for a solved puzzle.
 */
#include "generator/puzzle_rating.h"

#include <algorithm>
#include <string>

#include "solver/deductions.h"

namespace {

constexpr int ROUND_POINTS = 2;
constexpr int TRIAL_POINTS = 10;
constexpr int PAIR_TRIAL_POINTS = 20;
constexpr int PLACEMENT_POINTS = 100;
constexpr int MEDIUM_FROM = 10;
constexpr int HARD_FROM = 40;
constexpr int CELLS_PER_SCORE = 100;

// Counts the steps of a solve; a contradiction ends the count, as it ends
// the deductions.
class StepCounter {
public:
    // Returns true in every case, so counting alone never ends a solve; after a contradiction the
    // counts stay frozen.
    bool operator()(const DeductionStep& step, const PuzzleState& before, const PuzzleState& after)
    {
        if (ended_ || step.contradiction) {
            ended_ = true;
            return true;
        }
        switch (step.kind) {
        case StepKind::GivenCells: return true;
        case StepKind::Pass:
            // A pass that decided nothing leaves lastPass_ alone too, so idle passes neither count
            // nor split a round.
            if (before.cells == after.cells) return true;
            ++counts_.ruleSteps;
            // A pass that comes no later in the cycle than the last one
            // starts the next round of the rules.
            if (!lastPass_ || *lastPass_ >= step.pass) ++counts_.ruleRounds;
            // Deciding passes at places 1, 3, 2 of the cycle make two rounds: 3 continues the
            // first, 2 opens the second.
            lastPass_ = step.pass;
            return true;
        case StepKind::OneCellTrial: ++counts_.oneCellTrials; break;
        case StepKind::TwoCellTrial: ++counts_.twoCellTrials; break;
        case StepKind::BoundTrial: ++counts_.boundTrials; break;
        case StepKind::Placement: ++counts_.placements; break;
        }
        // Forgetting the last pass after a trial or placement makes the next deciding pass open a
        // new round, even one later in the cycle.
        lastPass_.reset();
        return true;
    }

    const StepCounts& counts() const { return counts_; }

private:
    StepCounts counts_;
    std::optional<PassId> lastPass_;
    bool ended_ = false;
};

}  // namespace

int difficultyScore(const StepCounts& steps, int boardCells)
{
    const int points = ROUND_POINTS * steps.ruleRounds + TRIAL_POINTS * (steps.oneCellTrials + steps.boundTrials) +
           PAIR_TRIAL_POINTS * steps.twoCellTrials + PLACEMENT_POINTS * steps.placements;
    // Up to 100 cells the score equals the points. Adding half the divisor rounds to nearest: 50
    // points on 400 cells give (5000 + 200) / 400 = 13.
    const int per = std::max(boardCells, CELLS_PER_SCORE);
    return (points * CELLS_PER_SCORE + per / 2) / per;
}

DifficultyLevel difficultyLevel(const StepCounts& steps, int boardCells)
{
    // Tested before the score, which a large board dilutes: one placement on 400 cells scores only
    // 25, which would pass for Medium.
    if (steps.placements > 0) return DifficultyLevel::Expert;
    const int score = difficultyScore(steps, boardCells);
    if (score < MEDIUM_FROM) return DifficultyLevel::Easy;
    return score < HARD_FROM ? DifficultyLevel::Medium : DifficultyLevel::Hard;
}

CountedSolve countSolveSteps(const ComposedPuzzle& puzzle, const DeductionLimits& limits, DifficultyLevel highest)
{
    CountedSolve counted;
    counted.end = creationState(puzzle);
    // Below the top level the first trial placement is already too much:
    // the placement search gives up there instead of running through.
    DeductionLimits bounded = limits;
    if (highest < DifficultyLevel::Expert) bounded.placements = 0;
    StepCounter counter;
    counted.stopped = solveStepByStep(
        counted.end,
        [&](const DeductionStep& step, const PuzzleState& before, const PuzzleState& after) {
            counter(step, before, after);
            // Once an assumption is kept, forcedOnly stays false and forcedBoard is not written
            // again, so later steps cannot add unforced cells to it.
            if (counted.forcedOnly && keepsCompletingAssumption(step)) {
                counted.forcedOnly = false;
                counted.forcedBoard = before.cells;
            } else if (counted.forcedOnly) {
                // A count that ends early may stop the solve inside a
                // search, with something assumed on the board: what the
                // last step left is forced.
                counted.forcedBoard = after.cells;
            }
            counted.aboveHighest = difficultyLevel(counter.counts(), puzzle.width * puzzle.height) > highest;
            return !counted.aboveHighest;
        },
        bounded);
    if (counted.forcedOnly && !counted.stopped && !counted.aboveHighest) counted.forcedBoard = counted.end.cells;
    // With placements capped at 0, giving up shows that the puzzle is above the level asked. That
    // is a result, so the stop reason is cleared below; a cancelled solve that has not passed the
    // level keeps its reason.
    if (highest < DifficultyLevel::Expert && counted.stopped == StopReason::GaveUp) counted.aboveHighest = true;
    if (counted.aboveHighest) counted.stopped.reset();
    counted.steps = counter.counts();
    return counted;
}

PuzzleRating ratePuzzle(const ComposedPuzzle& puzzle, const CancelToken* cancel)
{
    PuzzleRating rating;
    const CountedSolve counted = countSolveSteps(puzzle, {cancel});
    rating.stopped = counted.stopped;
    if (rating.stopped) return rating;
    rating.steps = counted.steps;
    rating.score = difficultyScore(rating.steps, puzzle.width * puzzle.height);
    rating.level = difficultyLevel(rating.steps, puzzle.width * puzzle.height);
    const CheckedEnd checked = checkDeductionsEnd(puzzle, counted.end, cancel);
    rating.end = checked.end;
    rating.stopped = checked.stopped;
    return rating;
}

const char* difficultyName(DifficultyLevel level)
{
    // Indexed by the enum's value, so the order must follow DifficultyLevel.
    static const char* const NAMES[] = {"easy", "medium", "hard", "expert"};
    return NAMES[int(level)];
}

const char* difficultyNameJapanese(DifficultyLevel level)
{
    static const char* const NAMES[] = {"やさしい", "ふつう", "むずかしい", "とてもむずかしい"};
    return NAMES[int(level)];
}

std::optional<DifficultyLevel> difficultyFromName(const std::string& name)
{
    for (const DifficultyLevel level :
         {DifficultyLevel::Easy, DifficultyLevel::Medium, DifficultyLevel::Hard, DifficultyLevel::Expert}) {
        if (name == difficultyName(level)) return level;
    }
    return std::nullopt;
}
