// The explanation of a solve: on puzzles the deductions solve, every step
// has a reason of the deductions, every cell it names agrees with the one
// solution, and the steps cover the board; trials say what contradiction
// they ran into; the end is told apart.
#include "play/solve_explanation.h"

#include <gtest/gtest.h>

#include <map>

#include "exact/solution_count.h"
#include "generator/puzzle_maker.h"
#include "play/step_words.h"
#include "solver/auto_solve.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

bool agrees(Piece decided, Piece solution)
{
    return decided == solution || (decided == PIECE_SHIP && isShipPiece(solution));
}

// Checks the explanation of a puzzle the deductions solve; counts the kinds
// of its steps.
void expectExplainedWhole(const ComposedPuzzle& puzzle, const std::string& what, std::map<StepReason, int>& kinds)
{
    SCOPED_TRACE(what);
    const PuzzleExplanation explanation = explainPuzzle(puzzle);
    ASSERT_EQ(explanation.end, DeductionsEnd::Solved);
    const SolutionCount count = countExactSolutions(puzzle, 1);
    ASSERT_EQ(count.solutions.size(), 1U);
    const CellTable& solution = count.solutions.front();
    std::array<std::array<bool, TABLE_SIZE>, TABLE_SIZE> covered{};
    for (const ExplainedStep& step : explanation.steps) {
        ++kinds[step.reason.kind];
        EXPECT_NE(step.reason.kind, StepReason::FullSearch);
        EXPECT_FALSE(step.source.contradiction);
        EXPECT_FALSE(shortReason(step).empty());
        EXPECT_TRUE(step.cells.empty() == (step.reason.kind == StepReason::LineBound)) << shortReason(step);
        for (const DecidedCell& decided : step.cells) {
            EXPECT_TRUE(agrees(decided.piece, solution[decided.cell.x][decided.cell.y].piece))
                << cellName(decided.cell) << ": " << longReason(step);
            covered[decided.cell.x][decided.cell.y] = true;
        }
        const bool trial = step.reason.kind == StepReason::SeaTrial || step.reason.kind == StepReason::ShipTrial ||
                           step.reason.kind == StepReason::PairTrial || step.reason.kind == StepReason::LineBound;
        if (trial) {
            EXPECT_TRUE(step.source.why.has_value()) << longReason(step);
        }
        if (step.reason.kind == StepReason::PairTrial) {
            EXPECT_TRUE(step.source.whyOther.has_value());
        }
    }
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            EXPECT_TRUE(covered[x][y] || puzzle.cells[x][y].given == 1) << cellName({x, y}) << " is in no step";
        }
    }
}

TEST(SolveExplanation, ExplainsEveryCellOfMadePuzzlesAtEveryLevel)
{
    std::map<StepReason, int> kinds;
    int explained = 0;
    for (const DifficultyLevel level : {DifficultyLevel::Easy, DifficultyLevel::Medium, DifficultyLevel::Expert}) {
        for (const int size : {8, 10}) {
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                MakerOptions options;
                options.width = size;
                options.height = size;
                options.level = level;
                options.seed = seed;
                options.removeNumbers = seed == 3;
                const MakerResult made = makePuzzle(options);
                if (!made.made) continue;
                ++explained;
                expectExplainedWhole(made.made->puzzle, std::string(difficultyName(level)) + " seed " + std::to_string(seed), kinds);
            }
        }
    }
    EXPECT_GE(explained, 15);
    // The made puzzles need every kind of step the explanation knows of.
    for (const StepReason kind : {StepReason::LineSatisfied, StepReason::AroundShip, StepReason::SeaTrial,
                                  StepReason::ShipTrial, StepReason::PairTrial, StepReason::PlacementCompletes}) {
        EXPECT_GT(kinds[kind], 0) << stepReasonName(kind);
    }
}

// Lines without numbers: the bounds of the lines drop by trials that decide
// no cell.
TEST(SolveExplanation, ExplainsPuzzlesWithFewNumbers)
{
    std::map<StepReason, int> kinds;
    for (const DifficultyLevel level : {DifficultyLevel::Medium, DifficultyLevel::Expert}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            MakerOptions options;
            // The placement search is seldom needed on a board smaller than 10 x 10.
            options.width = options.height = level == DifficultyLevel::Expert ? 10 : 8;
            options.level = level;
            options.seed = seed;
            options.removeNumbers = true;
            const MakerResult made = makePuzzle(options);
            ASSERT_TRUE(made.made.has_value());
            expectExplainedWhole(made.made->puzzle, std::string(difficultyName(level)) + " seed " + std::to_string(seed), kinds);
        }
    }
    EXPECT_GT(kinds[StepReason::LineBound], 0);
}

TEST(SolveExplanation, TellsTheEndsApart)
{
    // One submarine and its numbers: solved; the numbers one off: none.
    const PuzzleState one = makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    EXPECT_EQ(explainPuzzle(composedPart(one)).end, DeductionsEnd::Solved);
    PuzzleState none = one;
    none.colClue[1] = 1;
    EXPECT_EQ(explainPuzzle(composedPart(none)).end, DeductionsEnd::NoSolution);
    // Three carriers all across or all down.
    EXPECT_EQ(explainPuzzle(composedPart(makePuzzle(Picture(5, "....."), {0, 0, 0, 0, 3}))).end,
              DeductionsEnd::NotUnique);
    CancelToken cancel;
    cancel.cancel();
    EXPECT_EQ(explainPuzzle(composedPart(makePuzzle(Picture(12, std::string(12, '.')), {4, 3, 2, 1, 0})), &cancel).stopped,
              StopReason::Cancelled);
}

// The stepwise solve is the solve: the visitor changes nothing it decides.
TEST(SolveExplanation, StepwiseSolveDecidesAsTheSolve)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const int size = 5 + int(seed % 8);
        const auto generated = generatePuzzle(withDefaultFleet(size, size, seed, int(seed % 5) * 2, int(seed % 3)));
        if (!generated) continue;
        PuzzleState plain = generated->puzzle;
        autoSolve(plain);
        int steps = 0;
        const ExplainedSolve stepwise = explainSolve(generated->puzzle, [&](const ExplainedStep&) {
            ++steps;
            return true;
        });
        EXPECT_EQ(stepwise.solved, plain) << "seed " << seed;
        EXPECT_GT(steps, 0);
    }
}

}  // namespace
