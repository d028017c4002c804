/*
 * Checks the solver on small boards drawn as pictures, at two levels. The AutoSolve tests run the
 * whole solver and compare the status and the cells it leaves in the state it was given. The
 * PlacementSearch tests call one search step directly, on a board already taken through
 * buildWorkingState and fillSatisfiedLines, and look at what that step alone marks. Pictures are
 * indexed by row and then column from 0, cells by column and then row from 1.
 */
#include "solver/auto_solve.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "solver/line_deductions.h"
#include "solver/working_state.h"
#include "tests/oracle/board_check.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};
const Picture EMPTY_6X6 = {"......", "......", "......", "......", "......", "......"};

TEST(AutoSolve, EmptyFleetWithoutNumbersIsAllSea)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {0, 0, 0, 0, 0});
    EXPECT_EQ(autoSolve(state), std::nullopt);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(state), (Picture(5, "~~~~~")));
}

TEST(AutoSolve, SolvesAPuzzleThatNeedsATrial)
{
    // The fleet takes 3 * 1 + 2 * 2 + 1 * 3 = 10 cells, and the column numbers and the row numbers
    // each add up to 10 as well.
    PuzzleState state = makePuzzle(EMPTY_6X6, {3, 2, 1, 0, 0}, {3, 0, 4, 0, 1, 2}, {0, 3, 3, 1, 2, 1});
    autoSolve(state);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(state), (Picture{"~~~~~~", "T~T~~T", "B~M~~B", "~~B~~~", "o~~~o~", "~~o~~~"}));
}

TEST(AutoSolve, ReportsTheCellOfASecondSolution)
{
    // Two boards fit: submarines at (1, 1) and (3, 3), or at (1, 3) and (3, 1). They already
    // differ at (1, 1), the cell reported, and the board keeps the first of them.
    PuzzleState state = makePuzzle(EMPTY_5X5, {2, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0});
    autoSolve(state);
    EXPECT_EQ(state.solveStatus, STATUS_ALTERNATIVE);
    EXPECT_EQ(state.altCellX, 1);
    EXPECT_EQ(state.altCellY, 1);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_SINGLE);
}

TEST(AutoSolve, OnlySubmarinesLeftLeavesNothingToPlace)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {2, 0, 0, 0, 0});
    autoSolve(state);
    EXPECT_EQ(state.solveStatus, STATUS_UNSOLVABLE);
}

TEST(AutoSolve, GivenShipsTouchingAtACornerKeepTheirComposedCodes)
{
    // The given left end at (3, 3) touches the submarine at (2, 2): its
    // replay finds the cell sea already.
    const Picture composed = {".....", ".o...", "..L..", ".....", "....."};
    PuzzleState state = makePuzzle(composed, {3, 2, 1, 0, 0});
    // A copy, because buildWorkingState changes the board. It supplies the expected piece for the
    // cells that were not given.
    PuzzleState replayed = state;
    buildWorkingState(replayed);
    ASSERT_EQ(replayed.cells[3][3].piece, PIECE_SEA);

    autoSolve(state);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            const bool given = composed[y - 1][x - 1] != '.';
            EXPECT_EQ(state.cells[x][y].given, given ? 1 : 0);
            EXPECT_EQ(state.cells[x][y].piece, given ? pieceFromGlyph(composed[y - 1][x - 1]) : replayed.cells[x][y].piece)
                << "(" << x << ", " << y << ")";
        }
    }
}

// One carrier, which can lie only in rows 2 to 8 of column 5, and two
// submarines that nothing places: in column 1 and column 9, in any row. The
// columns with the number 0 are sea, so no row has room for the carrier.
PuzzleState carrierInColumnFive(int row5Clue)
{
    Picture picture(10, "..........");
    for (int y : {1, 9, 10}) picture[y - 1][4] = '~';
    Clues rows(10, NO_CLUE);
    rows[4] = row5Clue;
    PuzzleState state = makePuzzle(picture, {2, 0, 0, 0, 1}, {1, 0, 0, 0, 5, 0, 0, 0, 1, 0}, rows);
    buildWorkingState(state);
    fillSatisfiedLines(state);
    return state;
}

TEST(PlacementSearch, LastShipOfItsKindCoversWhatEverySurvivingPlacementCovers)
{
    PuzzleState state = carrierInColumnFive(NO_CLUE);
    SearchState search;
    placementSearch(state, search);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    for (int y = 1; y <= 10; ++y) {
        // Five cells fit rows 2 to 8 in three ways: 2 to 6, 3 to 7 and 4 to 8. Only rows 4 to 6
        // are in all three, so the other open rows stay undecided.
        EXPECT_EQ(state.cells[5][y].piece, y >= 4 && y <= 6 ? PIECE_SHIP : y >= 2 && y <= 8 ? PIECE_UNDECIDED : PIECE_SEA)
            << "row " << y;
    }
}

TEST(PlacementSearch, NoSurvivingPlacementMarksEveryUndecidedCell)
{
    PuzzleState state = carrierInColumnFive(0);  // row 5 is sea: no placement fits
    SearchState search;
    placementSearch(state, search);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    // Row 5 as sea leaves runs of three cells, too short for five. With no placement left, every
    // cell counts as covered by all of them, even one far from column 5, while sea stays sea and
    // the status does not change.
    EXPECT_EQ(state.cells[1][1].piece, PIECE_SHIP);
    EXPECT_EQ(state.cells[5][9].piece, PIECE_SEA);
}

}  // namespace
