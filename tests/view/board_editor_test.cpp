// The mouse actions of both modes and the two on-screen buttons, on the
// puzzle state alone.
#include <gtest/gtest.h>

#include "view/board_editor.h"

namespace {

// Presses the left or right mouse button on hand-built targets and checks the puzzle state and the
// repaint outcome, with no window and no pixel lookup. The fixture owns one PuzzleState that its
// press helpers share, so presses within a test add up in the order they are written. That order
// matters: a palette press picks the item that later cell, clue and count presses put down, and
// the lower button has to switch to solving before the tests can play and undo moves. The solving
// tests compose their puzzle through the same presses, so they also depend on creation mode
// working.
HitTarget cell(int x, int y) { return {HIT_CELL, 0, x, y}; }
HitTarget palette(int item) { return {HIT_PALETTE, item, 0, 0}; }
HitTarget fleetCount(int kind) { return {HIT_FLEET_COUNT, kind, 0, 0}; }
HitTarget columnClue(int x) { return {HIT_COL_CLUE, x, 0, 0}; }
HitTarget rowClue(int y) { return {HIT_ROW_CLUE, y, 0, 0}; }
const HitTarget UPPER{HIT_UPPER_BUTTON, 0, 0, 0};
const HitTarget LOWER{HIT_LOWER_BUTTON, 0, 0, 0};

int numberItem(int number) { return ITEM_FIRST_NUMBER + number; }

class BoardEditorTest : public ::testing::Test {
protected:
    BoardEditorTest()
    {
        resetPuzzle(state);
        // The value a finished paint leaves behind, so the presses meet a puzzle with no reset
        // pending.
        state.boardReady = 2;
    }

    EditOutcome left(const HitTarget& target) { return pressMouseButton(state, MouseButton::Left, target); }
    EditOutcome right(const HitTarget& target) { return pressMouseButton(state, MouseButton::Right, target); }

    void choose(int item)
    {
        // The choice goes through a real palette press. A failed ASSERT leaves this helper but not
        // the calling test, which would then go on with the wrong item.
        left(palette(item));
        ASSERT_EQ(state.selectedItem, item);
    }

    // A composed 10 x 10 puzzle with a given destroyer, in solving mode.
    void startSolving()
    {
        // Items 4 and 5 are the left and right ends, so the two presses make a complete two-cell
        // ship of given cells. The lower button then also changes the chosen item, so tests must
        // choose their own item after this helper.
        choose(4);
        left(cell(1, 1));
        choose(5);
        left(cell(2, 1));
        left(LOWER);
        ASSERT_EQ(state.editMode, MODE_SOLVE);
    }

    PuzzleState state;
};

TEST_F(BoardEditorTest, CreationModeLeftClicks)
{
    // One press per row: the item chosen first, the target pressed, and whether the puzzle should
    // differ afterwards.
    struct Case {
        const char* what;
        int item;
        HitTarget target;
        bool changes;
    };
    const Case cases[] = {
        {"number on the board", numberItem(0), cell(3, 3), false},
        {"piece on the board", 6, cell(3, 3), true},
        {"number on the carriers", numberItem(7), fleetCount(4), true},
        {"eight on the carriers", numberItem(8), fleetCount(4), false},
        {"eight on the submarines", numberItem(8), fleetCount(0), true},
        {"fifteen on the submarines", numberItem(15), fleetCount(0), true},
        {"piece on a count", 1, fleetCount(0), false},
        {"fifteen under a column", numberItem(15), columnClue(4), true},
        {"zero right of a row", numberItem(0), rowClue(10), true},
        {"piece on a clue", 7, rowClue(10), false},
        {"nothing", numberItem(3), HitTarget{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh puzzle, otherwise a value set by an earlier row could hide
        // a change or fake one.
        resetPuzzle(state);
        choose(c.item);
        // Copied after the palette press, so that choosing the item does not count as a change.
        const PuzzleState before = state;
        const EditOutcome outcome = left(c.target);
        // Compares the cells, both clue tables and the two fleet counts that the rows press. A
        // zero clue on a fresh row counts as a change because NO_CLUE is a different value from 0.
        const bool changed = state.cells != before.cells || state.colClue != before.colClue ||
                             state.rowClue != before.rowClue || state.fleet[0].count != before.fleet[0].count ||
                             state.fleet[4].count != before.fleet[4].count;
        EXPECT_EQ(changed, c.changes);
        EXPECT_EQ(outcome.repaint, c.changes ? EditOutcome::REPAINT_RECT : EditOutcome::REPAINT_NONE);
    }
}

TEST_F(BoardEditorTest, CreationModeSetsWhatWasChosenAndRepaintsItsArea)
{
    // One choice serves three presses in a row: putting a number down does not use it up.
    choose(numberItem(15));
    EXPECT_EQ(left(fleetCount(0)), (EditOutcome{EditOutcome::REPAINT_RECT, {80, 273, 25, 25}, false}));
    EXPECT_EQ(state.fleet[0].count, 15);
    // A clue press repaints the whole line of clues, not one block: ten blocks of 24 pixels plus
    // the closing line give 241.
    EXPECT_EQ(left(columnClue(3)), (EditOutcome{EditOutcome::REPAINT_RECT, {120, 296, 241, 25}, false}));
    EXPECT_EQ(state.colClue[3], 15);
    EXPECT_EQ(left(rowClue(2)).rect, (ScreenRect{366, 50, 25, 241}));
    EXPECT_EQ(state.rowClue[2], 15);

    // The cell is filled beforehand to show that composing overwrites a given piece, unlike
    // playing, where a filled cell has to be cleared first.
    state.cells[3][3] = {PIECE_SEA, 1};
    choose(6);
    // Cells repeat every 24 pixels from 120, 50, so cell 3, 3 starts at 120 + 2 * 24 = 168 and 50
    // + 2 * 24 = 98. The 25 pixels include the lines on both sides.
    EXPECT_EQ(left(cell(3, 3)).rect, (ScreenRect{168, 98, 25, 25}));
    EXPECT_EQ(state.cells[3][3].piece, PIECE_MIDDLE);
    EXPECT_EQ(state.cells[3][3].given, 1);
    EXPECT_EQ(left(palette(1)).rect, (ScreenRect{401, 50, 73, 193}));
}

TEST_F(BoardEditorTest, CreationModeRightClicksTakeBackCluesAndCells)
{
    state.colClue[2] = 4;
    state.cells[5][5] = {PIECE_SINGLE, 1};
    EXPECT_EQ(right(columnClue(2)).repaint, EditOutcome::REPAINT_RECT);
    EXPECT_EQ(state.colClue[2], NO_CLUE);
    EXPECT_EQ(right(rowClue(1)).repaint, EditOutcome::REPAINT_RECT);  // already without a number
    EXPECT_EQ(right(cell(5, 5)).repaint, EditOutcome::REPAINT_RECT);
    EXPECT_EQ(state.cells[5][5].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[5][5].given, 0);
    // An empty cell asks for no repaint, while a clue without a number still does.
    EXPECT_EQ(right(cell(5, 5)).repaint, EditOutcome::REPAINT_NONE);
    for (const HitTarget& target : {palette(3), fleetCount(2), UPPER, LOWER}) {
        EXPECT_EQ(right(target).repaint, EditOutcome::REPAINT_NONE);
    }
    EXPECT_EQ(state.editMode, MODE_CREATE);
}

TEST_F(BoardEditorTest, ButtonsByMode)
{
    // Set by hand to follow the message through the mode changes: it survives the switch to
    // solving and is cleared on the way back.
    state.solveStatus = STATUS_INVALID;
    EXPECT_EQ(left(LOWER).repaint, EditOutcome::REPAINT_WHOLE);  // to solving mode
    EXPECT_EQ(state.editMode, MODE_SOLVE);
    EXPECT_EQ(state.selectedItem, 1);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);  // the message stays

    // The true at the end of the outcome is the request to solve. The press itself leaves the mode
    // at MODE_SOLVE.
    EXPECT_EQ(left(UPPER), (EditOutcome{EditOutcome::REPAINT_WHOLE, {}, true}));  // the solve
    EXPECT_EQ(state.editMode, MODE_SOLVE);

    left(LOWER);  // to creation mode
    EXPECT_EQ(state.editMode, MODE_CREATE);
    EXPECT_EQ(state.selectedItem, ITEM_FIRST_NUMBER);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);

    state.colClue[1] = 3;
    left(UPPER);  // clear all
    EXPECT_EQ(state.colClue[1], NO_CLUE);
    EXPECT_EQ(state.editMode, MODE_CREATE);
}

TEST_F(BoardEditorTest, PlayingRecordsMovesAndUndoRestoresThem)
{
    startSolving();
    EXPECT_EQ(left(cell(1, 1)).repaint, EditOutcome::REPAINT_NONE);  // a given cell
    choose(7);
    EXPECT_EQ(left(cell(4, 4)).rect, (ScreenRect{192, 122, 25, 25}));
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(state.cells[4][4].piece, PIECE_SEA);
    EXPECT_EQ(state.cells[4][4].given, 0);
    EXPECT_EQ(left(cell(4, 4)).repaint, EditOutcome::REPAINT_NONE);  // own piece: clear it first

    EXPECT_EQ(right(cell(4, 4)).repaint, EditOutcome::REPAINT_RECT);
    EXPECT_EQ(state.cells[4][4].piece, PIECE_UNDECIDED);
    EXPECT_EQ(right(cell(1, 1)).repaint, EditOutcome::REPAINT_NONE);  // never a given cell
    // Placing and clearing each count as a move, while the refused presses on the given cell and
    // on the filled cell add nothing.
    EXPECT_EQ(state.moveCount, 2);

    left(UPPER);  // takes the clearing back: the sea returns
    EXPECT_EQ(state.cells[4][4].piece, PIECE_SEA);
    left(UPPER);
    EXPECT_EQ(state.cells[4][4].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.moveCount, 0);
    // With an empty record the press still repaints everything, but changes neither the mode nor
    // the given cells.
    EXPECT_EQ(left(UPPER).repaint, EditOutcome::REPAINT_WHOLE);  // nothing left to take back
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_LEFT);
}

TEST_F(BoardEditorTest, UndoAfterAnOverwrittenEntryEmptiesTheNewCell)
{
    startSolving();
    choose(1);
    left(cell(5, 5));
    right(cell(5, 5));  // move 1: clears the submarine
    left(UPPER);        // the submarine is back, the entry stays in the record
    choose(7);
    left(cell(7, 7));  // move 1 again
    left(UPPER);
    // The old entry 1 held a submarine for its clearing. Placing sea must overwrite that piece
    // too, or this undo would put a submarine on 7, 7 instead of emptying it.
    EXPECT_EQ(state.cells[7][7].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[5][5].piece, PIECE_SINGLE);
}

TEST_F(BoardEditorTest, RightButtonClearsOnlyInModeTwoAndNeverAShipOfUnknownShape)
{
    startSolving();
    // Written straight into the state, since neither cell comes from a recorded move.
    state.cells[6][6] = {PIECE_SHIP, 0};
    state.cells[8][8] = {PIECE_SINGLE, 0};
    state.editMode = MODE_SOLVED;
    EXPECT_EQ(right(cell(8, 8)).repaint, EditOutcome::REPAINT_NONE);
    choose(7);
    left(cell(9, 9));
    // A left press that places a piece takes a solved puzzle back to the mode with moves, which is
    // what lets the right button clear 8, 8 below.
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(right(cell(6, 6)).repaint, EditOutcome::REPAINT_NONE);
    EXPECT_EQ(right(cell(8, 8)).repaint, EditOutcome::REPAINT_RECT);

    left(LOWER);  // back to the start removes every cell the player or the solver filled
    EXPECT_EQ(state.editMode, MODE_SOLVE);
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(state.cells[6][6].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[9][9].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[2][1].piece, PIECE_RIGHT);
}

TEST_F(BoardEditorTest, FullRecordDropsTheOldestMove)
{
    startSolving();
    // Any piece would do here; sea is what undoPiece is compared with after the loop.
    choose(7);
    // Moves 0, 2, 4, ... place sea on one cell; moves 1, 3, ... clear it.
    for (int move = 0; move <= MAX_MOVES; ++move) {
        // The loop makes MAX_MOVES + 1 moves, one more than fits. With room for three, moves 0 to
        // 3 would be sea, clear, sea, clear, and the record would keep moves 1 to 3.
        move % 2 == 0 ? left(cell(3, 5)) : right(cell(3, 5));
    }
    EXPECT_EQ(state.moveCount, MAX_MOVES);
    EXPECT_EQ(state.undoPiece[0], ITEM_SEA);  // move 1, a clearing, is now the oldest
    // In that small example the undos give sea, empty, sea: the last one reverses move 1, a
    // clearing, so the cell ends up filled.
    for (int i = 0; i < MAX_MOVES; ++i) left(UPPER);
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(state.cells[3][5].piece, PIECE_SEA);  // move 0 can no longer be taken back
}

TEST_F(BoardEditorTest, SizeChangeEmptiesTheMoveRecord)
{
    startSolving();
    choose(7);
    left(cell(4, 4));
    // The new size takes effect at once and boardReady drops from 2 to 0, while the mode stays as
    // it was even though the moves are gone.
    applyBoardSize(state, 15, 8);
    EXPECT_EQ(state.boardWidth, 15);
    EXPECT_EQ(state.boardHeight, 8);
    EXPECT_EQ(state.boardReady, 0);
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    resetPuzzle(state);  // what the next paint does
    left(UPPER);
    // Board columns and rows count from 1, so entry 0, 0 lies outside the playing area. It is
    // expected to hold sea after this press.
    EXPECT_EQ(state.cells[0][0].piece, PIECE_SEA);
}

}  // namespace
