// The difficulty rating: the score from the steps the deductions take, the
// level from the score, and the puzzles that cannot be rated.
#include "generator/puzzle_rating.h"

#include <gtest/gtest.h>

#include "generator/puzzle_maker.h"
#include "tests/support/board_pictures.h"

namespace {

TEST(PuzzleRating, ScoreAndLevelFollowTheStepsTheDeductionsTake)
{
    struct Case {
        StepCounts steps;
        int boardCells;
        int score;
        DifficultyLevel level;
    };
    const Case cases[] = {
        {{3, 9, 0, 0, 0, 0}, 100, 6, DifficultyLevel::Easy},       // a few rounds of rules
        {{5, 14, 0, 0, 0, 0}, 100, 10, DifficultyLevel::Medium},   // a long chain of them
        {{4, 12, 1, 0, 0, 0}, 100, 18, DifficultyLevel::Medium},   // one trial
        {{9, 20, 2, 0, 0, 0}, 100, 38, DifficultyLevel::Medium},   // two
        {{3, 10, 3, 0, 0, 0}, 100, 36, DifficultyLevel::Medium},
        {{7, 15, 3, 0, 0, 0}, 100, 44, DifficultyLevel::Hard},     // three, after many rounds
        {{2, 5, 0, 1, 0, 0}, 100, 24, DifficultyLevel::Medium},
        {{5, 12, 8, 3, 1, 0}, 100, 160, DifficultyLevel::Hard},
        {{1, 2, 0, 0, 0, 1}, 100, 102, DifficultyLevel::Expert},   // the placement search
        {{4, 12, 1, 0, 0, 0}, 64, 18, DifficultyLevel::Medium},    // a small board counts as 10 x 10
        {{7, 15, 3, 0, 0, 0}, 400, 11, DifficultyLevel::Medium},   // per 100 cells of a large board
        {{7, 15, 3, 0, 0, 0}, 225, 20, DifficultyLevel::Medium},   // 44 * 100 / 225, rounded
        {{1, 2, 0, 0, 0, 1}, 400, 26, DifficultyLevel::Expert},    // still the placement search
    };
    for (const Case& c : cases) {
        EXPECT_EQ(difficultyScore(c.steps, c.boardCells), c.score);
        EXPECT_EQ(difficultyLevel(c.steps, c.boardCells), c.level) << c.score;
    }
}

TEST(PuzzleRating, PuzzlesThatCannotBeRatedSaySo)
{
    // One submarine and its numbers: easy; the numbers one off: no solution.
    PuzzleState one = makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    const PuzzleRating easy = ratePuzzle(composedPart(one));
    EXPECT_EQ(easy.end, DeductionsEnd::Solved);
    EXPECT_EQ(easy.level, DifficultyLevel::Easy);
    one.colClue[1] = 1;
    EXPECT_EQ(ratePuzzle(composedPart(one)).end, DeductionsEnd::NoSolution);
    // Three carriers all across or all down.
    EXPECT_EQ(ratePuzzle(composedPart(makePuzzle(Picture(5, "....."), {0, 0, 0, 0, 3}))).end, DeductionsEnd::NotUnique);
}

// The maker takes a solve by forced steps alone as the proof of the one
// solution: a trial that completed the board proves nothing.
TEST(PuzzleRating, CountedSolveTellsForcedStepsFromAKeptAssumption)
{
    const PuzzleState numbered = makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    const CountedSolve forced = countSolveSteps(composedPart(numbered));
    EXPECT_EQ(forced.end.unknownCells, 0);
    EXPECT_TRUE(forced.forcedOnly);

    // No number: assumed a ship, the first cell completes the board; so
    // would any other.
    const CountedSolve kept = countSolveSteps(composedPart(makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0})));
    EXPECT_EQ(kept.end.unknownCells, 0);
    EXPECT_FALSE(kept.forcedOnly);
}

// Counted only up to the placement search, the solve stops inside it with a
// ship placed on trial: what the forced steps decided leaves it out.
TEST(PuzzleRating, ForcedBoardOfACountEndedEarlyHoldsNoTrial)
{
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        MakerOptions options;
        options.level = DifficultyLevel::Expert;
        options.seed = seed;
        const MakerResult result = makePuzzle(options);
        ASSERT_TRUE(result.made) << seed;
        const CountedSolve counted = countSolveSteps(result.made->puzzle, {}, DifficultyLevel::Hard);
        ASSERT_TRUE(counted.aboveHighest) << seed;
        ASSERT_TRUE(counted.forcedOnly) << seed;
        for (int x = 1; x <= options.width; ++x) {
            for (int y = 1; y <= options.height; ++y) {
                const int forced = counted.forcedBoard[x][y].piece;
                if (forced == PIECE_UNDECIDED) continue;
                EXPECT_EQ(isShipPiece(forced), isShipPiece(result.made->solution[x][y].piece))
                    << "seed " << seed << " cell " << x << "," << y;
            }
        }
    }
}

TEST(PuzzleRating, NamesGoBothWays)
{
    for (const DifficultyLevel level :
         {DifficultyLevel::Easy, DifficultyLevel::Medium, DifficultyLevel::Hard, DifficultyLevel::Expert}) {
        EXPECT_EQ(difficultyFromName(difficultyName(level)), level);
    }
    EXPECT_EQ(difficultyFromName("harder"), std::nullopt);
}

}  // namespace
