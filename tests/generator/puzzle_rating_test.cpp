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
        int score;
        DifficultyLevel level;
    };
    const Case cases[] = {
        {{3, 9, 0, 0, 0, 0}, 6, DifficultyLevel::Easy},       // a few rounds of rules
        {{5, 14, 0, 0, 0, 0}, 10, DifficultyLevel::Medium},   // a long chain of them
        {{4, 12, 1, 0, 0, 0}, 18, DifficultyLevel::Medium},   // one trial
        {{9, 20, 2, 0, 0, 0}, 38, DifficultyLevel::Medium},   // two
        {{3, 10, 3, 0, 0, 0}, 36, DifficultyLevel::Medium},
        {{7, 15, 3, 0, 0, 0}, 44, DifficultyLevel::Hard},     // three, after many rounds
        {{2, 5, 0, 1, 0, 0}, 24, DifficultyLevel::Medium},
        {{5, 12, 8, 3, 1, 0}, 160, DifficultyLevel::Hard},
        {{1, 2, 0, 0, 0, 1}, 102, DifficultyLevel::Expert},   // the placement search
    };
    for (const Case& c : cases) {
        EXPECT_EQ(difficultyScore(c.steps), c.score);
        EXPECT_EQ(difficultyLevel(c.steps), c.level) << c.score;
    }
}

// The maker's levels are what the deductions need: the passes alone rate
// easy or (after many rounds) medium, the trials medium or hard, the
// placement search expert.
TEST(PuzzleRating, MadePuzzlesRateAsTheDeductionsTheyNeed)
{
    struct Case {
        PuzzleLevel made;
        DifficultyLevel lowest, highest;
    };
    const Case cases[] = {
        {PuzzleLevel::Easy, DifficultyLevel::Easy, DifficultyLevel::Medium},
        {PuzzleLevel::Medium, DifficultyLevel::Medium, DifficultyLevel::Hard},
        {PuzzleLevel::Hard, DifficultyLevel::Expert, DifficultyLevel::Expert},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            MakerOptions options;
            options.level = c.made;
            options.seed = seed;
            const MakerResult made = makePuzzle(options);
            ASSERT_TRUE(made.made.has_value());
            const PuzzleRating rating = ratePuzzle(made.made->puzzle);
            EXPECT_EQ(rating.end, DeductionsEnd::Solved);
            EXPECT_GE(rating.level, c.lowest) << levelName(c.made) << " seed " << seed;
            EXPECT_LE(rating.level, c.highest) << levelName(c.made) << " seed " << seed;
            EXPECT_EQ(rating.score, difficultyScore(rating.steps));
        }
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

TEST(PuzzleRating, NamesGoBothWays)
{
    for (const DifficultyLevel level :
         {DifficultyLevel::Easy, DifficultyLevel::Medium, DifficultyLevel::Hard, DifficultyLevel::Expert}) {
        EXPECT_EQ(difficultyFromName(difficultyName(level)), level);
    }
    EXPECT_EQ(difficultyFromName("harder"), std::nullopt);
}

}  // namespace
