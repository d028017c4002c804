// The player's move record: the drop of the oldest move when it is full,
// and a size change, after which one move back stays inside the board.
#include <gtest/gtest.h>

#include "model/move_record.h"
#include "play/board_size.h"
#include "tests/support/test_puzzles.h"

namespace {

TEST(MoveRecord, FullRecordDropsTheOldestMove)
{
    PuzzleState state = emptyPuzzle(10, 10);
    // Moves 0, 2, 4, ... place sea on one cell; moves 1, 3, ... clear it.
    for (int move = 0; move <= MAX_MOVES; ++move) {
        const bool placing = move % 2 == 0;
        recordMove(state, 3, 5, placing ? PIECE_UNDECIDED : PIECE_SEA);
        state.cells[3][5].piece = placing ? PIECE_SEA : PIECE_UNDECIDED;
    }
    EXPECT_EQ(state.moveCount, MAX_MOVES);
    EXPECT_EQ(state.undoPiece[0], ITEM_SEA);  // move 1, a clearing, is now the oldest
    EXPECT_FALSE(findMoveRecordFault(state));
    for (int i = 0; i < MAX_MOVES; ++i) takeMoveBack(state);
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(state.cells[3][5].piece, PIECE_SEA);  // move 0 can no longer be taken back
    takeMoveBack(state);
    EXPECT_EQ(state.cells[3][5].piece, PIECE_SEA);
}

TEST(MoveRecord, SizeChangeEmptiesTheRecord)
{
    PuzzleState state = emptyPuzzle(20, 20);
    state.editMode = MODE_SOLVE_MOVES;
    recordMove(state, 18, 19, PIECE_UNDECIDED);
    applyBoardSize(state, 15, 8);
    EXPECT_EQ(state.boardWidth, 15);
    EXPECT_EQ(state.boardHeight, 8);
    EXPECT_EQ(state.boardReady, 0);
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_FALSE(findMoveRecordFault(state));  // (18, 19) lies outside the new board, but is no longer a move
    resetPuzzle(state);                        // what the next paint does
    takeMoveBack(state);
    EXPECT_EQ(state.cells[0][0].piece, PIECE_SEA);
    EXPECT_EQ(state.cells[18][19].piece, PIECE_SEA);
}

TEST(MoveRecord, FaultsOfARecordThatCannotBeUsed)
{
    struct Case {
        const char* what;
        int moveCount;
        int x, y, item;
        bool fault;
    };
    const Case cases[] = {
        {"a move on the board", 1, 10, 10, ITEM_SEA, false},
        {"a move on the border", 1, 0, 4, 0, true},
        {"a move past the board", 1, 11, 4, 0, true},
        {"an unknown item", 1, 4, 4, ITEM_SEA + 1, true},
        {"an old entry on the border", 0, 21, 21, 0, false},
        {"an old entry past the table", 0, 22, 1, 0, true},
        {"too many moves", MAX_MOVES + 1, 1, 1, 0, true},
    };
    for (const Case& c : cases) {
        PuzzleState state = emptyPuzzle(10, 10);
        state.moveCount = static_cast<std::int16_t>(c.moveCount);
        state.undoX[0] = static_cast<std::int8_t>(c.x);
        state.undoY[0] = static_cast<std::int8_t>(c.y);
        state.undoPiece[0] = static_cast<std::int8_t>(c.item);
        for (int i = 1; i < MAX_MOVES; ++i) state.undoX[i] = state.undoY[i] = 1;
        EXPECT_EQ(findMoveRecordFault(state).has_value(), c.fault) << c.what;
    }
}

}  // namespace
