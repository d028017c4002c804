/*
 * Checks how the board model is set up and cleared: which fleet a board size gets, what a reset
 * overwrites and what it leaves alone, and how the player's marks are removed. The board tests
 * start from emptyPuzzle, and those for the empty board and the clearing walk the whole table,
 * since the ring around the playing cells has to hold as well. The last test covers the status
 * messages and their fixed length.
 */
#include <gtest/gtest.h>

#include "model/cp932.h"
#include "model/puzzle_state.h"
#include "tests/support/test_puzzles.h"

namespace {

TEST(DefaultFleet, OneLargeSideIsEnough)
{
    struct Case {
        int width, height;
        FleetCounts expected;
    };
    // The longer side alone picks the fleet: 15 x 5 gets the same ships as 20 x 20, while 14 x 14
    // falls one step lower. The cases at 14 and 15, 12 and 13, 8 and 9 pin where the steps lie.
    const Case cases[] = {
        {20, 20, {8, 6, 3, 2, 1}}, {20, 5, {8, 6, 3, 2, 1}}, {5, 20, {8, 6, 3, 2, 1}}, {15, 5, {8, 6, 3, 2, 1}},
        {14, 14, {8, 5, 3, 2, 0}}, {13, 5, {8, 5, 3, 2, 0}}, {12, 12, {4, 3, 2, 1, 0}}, {9, 5, {4, 3, 2, 1, 0}},
        {5, 9, {4, 3, 2, 1, 0}},   {8, 8, {3, 2, 1, 0, 0}},   {5, 5, {3, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultFleet(c.width, c.height), c.expected) << c.width << " x " << c.height;
    }
}

TEST(ResetPuzzle, EmptiesTheBoardAndRingsItWithGivenSea)
{
    PuzzleState state = emptyPuzzle(5, 5);
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            const Cell& cell = state.cells[x][y];
            // Playing cells run from 1 to the width and height; index 0 and all indexes past 5
            // belong to the ring.
            if (x >= 1 && x <= 5 && y >= 1 && y <= 5) {
                EXPECT_EQ(cell.piece, PIECE_UNDECIDED);
                EXPECT_EQ(cell.given, 0);
            } else {
                EXPECT_EQ(cell.piece, PIECE_SEA) << x << "," << y;
                EXPECT_EQ(cell.given, 1) << x << "," << y;
            }
        }
    }
    for (int i = 0; i < TABLE_SIZE; ++i) {
        EXPECT_EQ(state.colClue[i], NO_CLUE);
        EXPECT_EQ(state.rowClue[i], NO_CLUE);
        EXPECT_EQ(state.colRemain[i], NO_CLUE);
        EXPECT_EQ(state.rowRemain[i], NO_CLUE);
    }
    EXPECT_EQ(state.fleet[0].count, 3);
    EXPECT_EQ(state.fleet[2].count, 1);
    EXPECT_EQ(state.boardReady, 1);
}

TEST(ResetPuzzle, LineCountsTakeTheLengthOfEachLine)
{
    // Unequal sides make an exchange of the two show: a row has 7 cells, a column 12. The entries
    // beyond the board are set too.
    PuzzleState state = emptyPuzzle(7, 12);
    for (int i = 0; i < TABLE_SIZE; ++i) {
        EXPECT_EQ(state.rowUnknown[i], 7);
        EXPECT_EQ(state.colUnknown[i], 12);
    }
}

TEST(ResetPuzzle, KeepsModeMovesAndRemainingButClearsHistoryAndStatus)
{
    PuzzleState state = emptyPuzzle(10, 10);
    state.editMode = MODE_SOLVE_MOVES;
    state.moveCount = 4;
    state.selectedItem = 3;
    state.fleet[1].remaining = 2;
    state.undoX[0] = 3;
    state.undoPiece[299] = 7;
    state.solveStatus = STATUS_ALTERNATIVE;
    state.altCellX = 4;
    resetPuzzle(state);
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(state.moveCount, 4);
    EXPECT_EQ(state.selectedItem, 3);
    EXPECT_EQ(state.fleet[1].remaining, 2);
    EXPECT_EQ(state.altCellX, 4);
    EXPECT_EQ(state.undoX[0], 0);
    EXPECT_EQ(state.undoPiece[299], 0);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
}

TEST(ClearPlayerCells, LeavesExactlyTheGivenCells)
{
    PuzzleState state = emptyPuzzle(10, 10);
    state.cells[1][1] = {PIECE_LEFT, 1};
    state.cells[2][1] = {PIECE_RIGHT, 1};
    state.cells[5][5] = {PIECE_SEA, 1};
    state.cells[7][7] = {PIECE_SINGLE, 0};
    state.cells[3][3] = {PIECE_SEA, 0};
    state.cells[9][9] = {PIECE_SHIP, 0};
    state.rowClue[2] = 4;
    state.moveCount = 3;
    // Copied after the set-up, so the expected board differs only in the three pieces whose given
    // is 0: the sea at 3,3 goes, the given sea at 5,5 stays.
    PuzzleState expected = state;
    expected.cells[7][7].piece = PIECE_UNDECIDED;
    expected.cells[3][3].piece = PIECE_UNDECIDED;
    expected.cells[9][9].piece = PIECE_UNDECIDED;

    clearPlayerCells(state);

    EXPECT_EQ(state.moveCount, 0);
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            EXPECT_EQ(state.cells[x][y].piece, expected.cells[x][y].piece) << x << "," << y;
            EXPECT_EQ(state.cells[x][y].given, expected.cells[x][y].given) << x << "," << y;
        }
    }
    EXPECT_EQ(state.rowClue[2], 4);
}

TEST(StatusMessage, EveryMessageIs44BytesInCodePage932)
{
    for (int status = STATUS_NONE; status <= STATUS_ALTERNATIVE; ++status) {
        EXPECT_EQ(toCp932(statusMessage(Status(status))).size(), 44u) << status;
    }
    EXPECT_TRUE(statusMessage(Status(6)).empty());
    EXPECT_TRUE(statusMessage(Status(-1)).empty());
    // With position 0 rfind can match only at the start, so this tests a prefix. Its 13 characters
    // take 26 of the 44 bytes.
    EXPECT_EQ(statusMessage(STATUS_READ_ERROR).rfind("問題が正常に読み込めません", 0), 0u);
}

}  // namespace
