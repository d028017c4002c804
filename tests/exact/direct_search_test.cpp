// The direct search against the independent brute-force counter, its
// budget and its cancel; its checks of complete boards and of impossible
// puzzles are asked beside the exact solver's.
#include "exact/direct_search.h"

#include <gtest/gtest.h>

#include "tests/exact/puzzle_families.h"
#include "tests/oracle/board_check.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

constexpr long NO_LIMIT = 1'000'000'000;

// A solution, then one with sea on a ship cell of the first: found exactly
// when the counter finds one and two solutions.
TEST(DirectSearch, AnswersAgreeWithTheBruteForceCounter)
{
    int compared = 0;
    int several = 0;
    for (const PuzzleFamily& family : FAMILIES) {
        for (const PuzzleState& puzzle : puzzlesOf(family)) {
            CellTable only{};
            const int solutions = countSolutions(puzzle, 2, &only);
            const std::string where = std::to_string(family.width) + "x" + std::to_string(family.height) +
                                      " puzzle " + std::to_string(compared++);
            DirectSearch search(composedPart(puzzle), NO_LIMIT);
            ASSERT_EQ(search.solve() == ExactAnswer::Found, solutions >= 1) << where;
            if (solutions == 0) continue;
            const CellTable first = search.solution();
            EXPECT_EQ(findSolutionFault(withBoard(puzzle, first)), std::nullopt) << where;
            EXPECT_EQ(search.check(first), ExactAnswer::Found) << where;
            if (solutions == 1) {
                EXPECT_EQ(boardPicture(withBoard(puzzle, first)), boardPicture(withBoard(puzzle, only))) << where;
            }
            ASSERT_EQ(search.solveWithSeaOnOneOf(shipCellsOf(first, puzzle.boardWidth, puzzle.boardHeight)) == ExactAnswer::Found, solutions == 2) << where;
            if (solutions == 2) {
                EXPECT_EQ(findSolutionFault(withBoard(puzzle, search.solution())), std::nullopt) << where;
                EXPECT_NE(boardPicture(withBoard(puzzle, search.solution())), boardPicture(withBoard(puzzle, first)));
                ++several;
            }
        }
    }
    EXPECT_GE(compared, 250);
    EXPECT_GE(several, 20);
}

// "Sea on one of no cells" cannot be met, even where the fleet is empty and
// the all-sea board a solution.
TEST(DirectSearch, SeaOnOneOfNoCellsHasNoSolution)
{
    DirectSearch search(composedPart(makePuzzle(Picture(5, "....."), {0, 0, 0, 0, 0})), NO_LIMIT);
    EXPECT_EQ(search.solve(), ExactAnswer::Found);
    EXPECT_EQ(search.solveWithSeaOnOneOf({}), ExactAnswer::NoSolution);
}

TEST(DirectSearch, GivesUpAfterItsBudgetAndStopsOnCancel)
{
    // No numbers: the search tries sea everywhere first and needs far more
    // than ten tries to place the fleet.
    const ComposedPuzzle open = composedPart(makePuzzle(Picture(20, std::string(20, '.')), {8, 6, 3, 2, 1}));
    DirectSearch search(open, 10);
    EXPECT_EQ(search.solve(), ExactAnswer::Stopped);
    EXPECT_EQ(search.stopReason(), StopReason::GaveUp);

    CancelToken cancel;
    cancel.cancel();
    DirectSearch cancelled(open, NO_LIMIT, &cancel);
    EXPECT_EQ(cancelled.solve(), ExactAnswer::Stopped);
    EXPECT_EQ(cancelled.stopReason(), StopReason::Cancelled);
}

}  // namespace
