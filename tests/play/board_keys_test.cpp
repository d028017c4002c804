// The keyboard on the board: the cursor, the palette keys, and the keys
// that act as the mouse buttons on the cursor's cell.
#include <gtest/gtest.h>

#include "play/board_keys.h"
#include "tests/support/test_puzzles.h"

namespace {

class BoardKeysTest : public ::testing::Test {
protected:
    KeyOutcome key(BoardKey k) { return pressKey(state, cursor, k); }

    PuzzleState state = emptyPuzzle(6, 5);
    BoardCursor cursor;
};

TEST_F(BoardKeysTest, ArrowsMoveTheCursorWithinTheBoard)
{
    EXPECT_TRUE(key(BoardKey::Left).cursorMoved);
    EXPECT_EQ(cursor, (BoardCursor{1, 1, true}));
    for (int i = 0; i < 9; ++i) key(BoardKey::Right);
    key(BoardKey::Down);
    EXPECT_EQ(cursor, (BoardCursor{6, 2, true}));
    state.boardWidth = 5;  // a smaller board brings it back inside
    key(BoardKey::Up);
    EXPECT_EQ(cursor, (BoardCursor{5, 1, true}));
}

TEST_F(BoardKeysTest, PlaceAndClearActAsTheMouseButtonsOnTheCursorsCell)
{
    EXPECT_EQ(key(BoardKey::Place).press, PressOutcome{});  // a hidden cursor is first shown
    EXPECT_TRUE(cursor.shown);
    chooseItemByKey(state, 4);
    key(BoardKey::Right);
    const KeyOutcome placed = key(BoardKey::Place);
    EXPECT_EQ(placed.press.redraw, PressOutcome::REDRAW_TARGET);
    EXPECT_EQ(placed.target, (HitTarget{HIT_CELL, 0, 2, 1}));
    EXPECT_EQ(state.cells[2][1], (Cell{PIECE_LEFT, 1}));
    key(BoardKey::Clear);
    EXPECT_EQ(state.cells[2][1], (Cell{PIECE_UNDECIDED, 0}));
}

TEST_F(BoardKeysTest, ItemKeysFollowTheModesPalette)
{
    EXPECT_EQ(state.selectedItem, ITEM_FIRST_NUMBER);
    key(BoardKey::PreviousItem);
    EXPECT_EQ(state.selectedItem, ITEM_SEA);  // the blank slot is passed over
    key(BoardKey::NextItem);
    key(BoardKey::NextItem);
    EXPECT_EQ(state.selectedItem, ITEM_FIRST_NUMBER + 1);

    state.editMode = MODE_SOLVE;
    state.selectedItem = ITEM_SEA;
    key(BoardKey::NextItem);
    EXPECT_EQ(state.selectedItem, ITEM_FIRST_PIECE);  // solving mode shows the pieces only
    EXPECT_EQ(chooseItemByKey(state, ITEM_FIRST_NUMBER).press, PressOutcome{});
    EXPECT_EQ(state.selectedItem, ITEM_FIRST_PIECE);
}

}  // namespace
