// The mouse actions of both modes and the two on-screen buttons, on the
// puzzle state alone.
#include <gtest/gtest.h>

#include "play/board_press.h"
#include "play/work_history.h"

namespace {

// Drives pressBoard() with made-up hit targets and checks the puzzle state and the redraw it asks
// for. The small builders name what was hit, and the fixture supplies a freshly reset puzzle and
// shortcuts for the two buttons. Most tests are a sequence of clicks in which each step depends on
// the mode, the chosen item and the move record left by the steps before, so their order matters.
// The last test stands apart and covers what WorkHistory counts as unsaved work.
HitTarget cell(int x, int y) { return {HIT_CELL, 0, x, y}; }
HitTarget palette(int item) { return {HIT_PALETTE, item, 0, 0}; }
HitTarget fleetCount(int kind) { return {HIT_FLEET_COUNT, kind, 0, 0}; }
HitTarget columnClue(int x) { return {HIT_COL_CLUE, x, 0, 0}; }
HitTarget rowClue(int y) { return {HIT_ROW_CLUE, y, 0, 0}; }
const HitTarget UPPER{HIT_UPPER_BUTTON, 0, 0, 0};
const HitTarget LOWER{HIT_LOWER_BUTTON, 0, 0, 0};

// The number n sits n places after ITEM_FIRST_NUMBER in the palette, so numberItem(0) is the item
// for zero, not for taking a number away.
int numberItem(int number) { return ITEM_FIRST_NUMBER + number; }

class BoardPressTest : public ::testing::Test {
protected:
    BoardPressTest()
    {
        resetPuzzle(state);
        state.boardReady = 2;
    }

    PressOutcome left(const HitTarget& target) { return pressBoard(state, MouseButton::Left, target); }
    PressOutcome right(const HitTarget& target) { return pressBoard(state, MouseButton::Right, target); }

    // Chooses by a real palette click, so the mode must offer the item. A failed ASSERT leaves
    // only this helper, and the test itself runs on.
    void choose(int item)
    {
        left(palette(item));
        ASSERT_EQ(state.selectedItem, item);
    }

    // A composed 10 x 10 puzzle with a given destroyer, in solving mode.
    void startSolving()
    {
        // Items 4 and 5 are the left and right ends, so the destroyer lies across (1, 1) and (2,
        // 1). Later tests count on these two given cells.
        choose(4);
        left(cell(1, 1));
        choose(5);
        left(cell(2, 1));
        left(LOWER);
        ASSERT_EQ(state.editMode, MODE_SOLVE);
    }

    PuzzleState state;
};

TEST_F(BoardPressTest, CreationModeLeftClicks)
{
    struct Case {
        const char* what;
        int item;
        HitTarget target;
        bool changes;
    };
    // The limits depend on the ship length: the carriers, kind 4, take 7 but not 8, while the
    // submarines, kind 0, take 15. Zero under a line is a change because it differs from having no
    // number.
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
        // Each case starts from a reset puzzle, so an earlier change cannot hide or fake a later
        // one.
        resetPuzzle(state);
        choose(c.item);
        const PuzzleState before = state;
        const PressOutcome outcome = left(c.target);
        // Only fleet kinds 0 and 4 are compared, the two that the cases click on; a case for
        // another kind needs its count added here.
        const bool changed = state.cells != before.cells || state.colClue != before.colClue ||
                             state.rowClue != before.rowClue || state.fleet[0].count != before.fleet[0].count ||
                             state.fleet[4].count != before.fleet[4].count;
        EXPECT_EQ(changed, c.changes);
        EXPECT_EQ(outcome.redraw, c.changes ? PressOutcome::REDRAW_TARGET : PressOutcome::REDRAW_NONE);
    }
}

TEST_F(BoardPressTest, CreationModeSetsWhatWasChosen)
{
    choose(numberItem(15));
    left(fleetCount(0));
    EXPECT_EQ(state.fleet[0].count, 15);
    left(columnClue(3));
    EXPECT_EQ(state.colClue[3], 15);
    left(rowClue(2));
    EXPECT_EQ(state.rowClue[2], 15);

    // In creation mode a piece replaces another one directly and stays given; in solving mode the
    // player has to clear the cell first.
    state.cells[3][3] = {PIECE_SEA, 1};
    choose(6);
    EXPECT_EQ(left(cell(3, 3)).redraw, PressOutcome::REDRAW_TARGET);
    EXPECT_EQ(state.cells[3][3].piece, PIECE_MIDDLE);
    EXPECT_EQ(state.cells[3][3].given, 1);
}

TEST_F(BoardPressTest, CreationModeRightClicksTakeBackCluesAndCells)
{
    state.colClue[2] = 4;
    state.cells[5][5] = {PIECE_SINGLE, 1};
    EXPECT_EQ(right(columnClue(2)).redraw, PressOutcome::REDRAW_TARGET);
    EXPECT_EQ(state.colClue[2], NO_CLUE);
    // Clues and cells differ here: a right click on a line without a number still redraws it,
    // while one on an undecided cell, below, does not.
    EXPECT_EQ(right(rowClue(1)).redraw, PressOutcome::REDRAW_TARGET);  // already without a number
    EXPECT_EQ(right(cell(5, 5)).redraw, PressOutcome::REDRAW_TARGET);
    EXPECT_EQ(state.cells[5][5].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[5][5].given, 0);
    EXPECT_EQ(right(cell(5, 5)).redraw, PressOutcome::REDRAW_NONE);
    // The right button does nothing on these targets; the mode check after the loop shows that it
    // did not press the lower button either.
    for (const HitTarget& target : {palette(3), fleetCount(2), UPPER, LOWER}) {
        EXPECT_EQ(right(target).redraw, PressOutcome::REDRAW_NONE);
    }
    EXPECT_EQ(state.editMode, MODE_CREATE);
}

TEST_F(BoardPressTest, ButtonsByMode)
{
    state.solveStatus = STATUS_INVALID;
    EXPECT_EQ(left(LOWER).redraw, PressOutcome::REDRAW_ALL);  // to solving mode
    EXPECT_EQ(state.editMode, MODE_SOLVE);
    EXPECT_EQ(state.selectedItem, 1);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);  // the message stays

    // The press only asks for the solve: the second field of the outcome is true, and the mode
    // stays as it was.
    EXPECT_EQ(left(UPPER), (PressOutcome{PressOutcome::REDRAW_ALL, true}));  // the solve
    EXPECT_EQ(state.editMode, MODE_SOLVE);

    // The same button leads on from creation mode and back to it, since no move has been made.
    // Going back drops the status message that the way into solving mode kept.
    left(LOWER);  // to creation mode
    EXPECT_EQ(state.editMode, MODE_CREATE);
    EXPECT_EQ(state.selectedItem, ITEM_FIRST_NUMBER);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);

    state.colClue[1] = 3;
    left(UPPER);  // clear all
    EXPECT_EQ(state.colClue[1], NO_CLUE);
    EXPECT_EQ(state.editMode, MODE_CREATE);
}

TEST_F(BoardPressTest, PlayingRecordsMovesAndUndoRestoresThem)
{
    startSolving();
    EXPECT_EQ(left(cell(1, 1)).redraw, PressOutcome::REDRAW_NONE);  // a given cell
    choose(7);
    // The first move switches to MODE_SOLVE_MOVES, where the upper button takes moves back instead
    // of solving, so more than the cell has to be redrawn.
    EXPECT_EQ(left(cell(4, 4)).redraw, PressOutcome::REDRAW_ALL);  // the first move changes the buttons
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(state.cells[4][4].piece, PIECE_SEA);
    EXPECT_EQ(state.cells[4][4].given, 0);
    EXPECT_EQ(left(cell(4, 4)).redraw, PressOutcome::REDRAW_NONE);  // own piece: clear it first

    EXPECT_EQ(right(cell(4, 4)).redraw, PressOutcome::REDRAW_TARGET);
    EXPECT_EQ(state.cells[4][4].piece, PIECE_UNDECIDED);
    EXPECT_EQ(right(cell(1, 1)).redraw, PressOutcome::REDRAW_NONE);  // never a given cell
    // Clearing a cell is recorded as a move like placing a piece, which gives two moves here. The
    // refused clicks on given and filled cells add none.
    EXPECT_EQ(state.moveCount, 2);

    left(UPPER);  // takes the clearing back: the sea returns
    EXPECT_EQ(state.cells[4][4].piece, PIECE_SEA);
    left(UPPER);
    EXPECT_EQ(state.cells[4][4].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.moveCount, 0);
    // With the record empty the button still asks for a full redraw, but it keeps the mode and
    // leaves the given cells alone.
    EXPECT_EQ(left(UPPER).redraw, PressOutcome::REDRAW_ALL);  // nothing left to take back
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_LEFT);
}

TEST_F(BoardPressTest, UndoAfterAnOverwrittenEntryEmptiesTheNewCell)
{
    startSolving();
    choose(1);
    left(cell(5, 5));
    right(cell(5, 5));  // move 1: clears the submarine
    left(UPPER);        // the submarine is back, the entry stays in the record
    choose(7);
    // This move takes over the record entry that held the cleared submarine. Had the entry kept
    // its old piece, the undo below would put a submarine on (7, 7) instead of emptying it.
    left(cell(7, 7));  // move 1 again
    left(UPPER);
    EXPECT_EQ(state.cells[7][7].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[5][5].piece, PIECE_SINGLE);
}

TEST_F(BoardPressTest, RightButtonClearsOnlyInModeTwoAndNeverAShipOfUnknownShape)
{
    startSolving();
    // These cells are written directly with given 0, as if a solve had filled them, and the mode
    // is set by hand to match.
    state.cells[6][6] = {PIECE_SHIP, 0};
    state.cells[8][8] = {PIECE_SINGLE, 0};
    state.editMode = MODE_SOLVED;
    // In MODE_SOLVED the right button leaves even a shaped piece alone. Placing a piece on (9, 9)
    // then moves the state to MODE_SOLVE_MOVES, where the same click on (8, 8) works.
    EXPECT_EQ(right(cell(8, 8)).redraw, PressOutcome::REDRAW_NONE);
    choose(7);
    left(cell(9, 9));
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    EXPECT_EQ(right(cell(6, 6)).redraw, PressOutcome::REDRAW_NONE);
    EXPECT_EQ(right(cell(8, 8)).redraw, PressOutcome::REDRAW_TARGET);

    left(LOWER);  // back to the start removes every cell the player or the solver filled
    EXPECT_EQ(state.editMode, MODE_SOLVE);
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(state.cells[6][6].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[9][9].piece, PIECE_UNDECIDED);
    EXPECT_EQ(state.cells[2][1].piece, PIECE_RIGHT);
}

TEST_F(BoardPressTest, EveryChangeOfModeRedrawsTheButtons)
{
    struct Step {
        const char* what;
        MouseButton button;
        HitTarget target;
    };
    state.cells[1][1] = {PIECE_SINGLE, 1};
    // The steps share one state and must stay in this order. The lower button goes back to the
    // start while moves are on record and to creation mode when pressed again, so the mode changes
    // in six of the eleven steps.
    const Step steps[] = {
        {"to solving mode", MouseButton::Left, LOWER},
        {"choose sea", MouseButton::Left, palette(ITEM_SEA)},
        {"first move", MouseButton::Left, cell(3, 3)},
        {"second move", MouseButton::Left, cell(4, 3)},
        {"clear a piece", MouseButton::Right, cell(4, 3)},
        {"one move back", MouseButton::Left, UPPER},
        {"back to the start", MouseButton::Left, LOWER},
        {"first move again", MouseButton::Left, cell(5, 5)},
        {"back to the start again", MouseButton::Left, LOWER},
        {"to creation mode", MouseButton::Left, LOWER},
        {"clear all", MouseButton::Left, UPPER},
    };
    for (const Step& step : steps) {
        const Mode before = state.editMode;
        const PressOutcome outcome = pressBoard(state, step.button, step.target);
        EXPECT_NE(outcome.redraw, PressOutcome::REDRAW_NONE) << step.what;
        // Checked in one direction only, since a full redraw may also come without a change of
        // mode, as when there is no move left to take back.
        if (state.editMode != before) {
            EXPECT_EQ(outcome.redraw, PressOutcome::REDRAW_ALL) << step.what;
        }
    }
}

TEST_F(BoardPressTest, SecondClickOfADoubleClickActsOnTheBoardButNotOnTheButtons)
{
    const auto secondClick = [&](const HitTarget& target) {
        return pressBoard(state, MouseButton::Left, target, Click::SecondOfDouble);
    };
    startSolving();
    const PuzzleState solving = state;
    EXPECT_EQ(secondClick(UPPER), PressOutcome{});  // no second solve, and no clear-all once it solved
    EXPECT_EQ(secondClick(LOWER), PressOutcome{});
    // Comparing the whole state shows that the ignored clicks changed nothing at all, not just the
    // mode.
    EXPECT_EQ(state, solving);
    EXPECT_EQ(secondClick(palette(ITEM_SEA)).redraw, PressOutcome::REDRAW_TARGET);
    // A full redraw is expected because this is the first move and changes the mode.
    EXPECT_EQ(secondClick(cell(5, 5)).redraw, PressOutcome::REDRAW_ALL);
    EXPECT_EQ(state.cells[5][5].piece, PIECE_SEA);
}

TEST(WorkHistory, UnsavedWorkIsAnyChangeOfCellsNumbersFleetOrSize)
{
    PuzzleState saved;
    resetPuzzle(saved);
    WorkHistory history;
    EXPECT_TRUE(history.hasUnsavedWork(saved));  // nothing saved or made yet
    history.markSaved(saved);
    struct Case {
        const char* what;
        void (*change)(PuzzleState&);
        bool unsaved;
    };
    // The mode, the palette and the status are not work. A row number of 0 is, because it differs
    // from no number at all.
    const Case cases[] = {
        {"nothing", [](PuzzleState&) {}, false},
        {"mode and palette", [](PuzzleState& s) { s.editMode = MODE_SOLVE, s.selectedItem = 3; }, false},
        {"a status", [](PuzzleState& s) { s.solveStatus = STATUS_INVALID; }, false},
        {"a player's piece", [](PuzzleState& s) { s.cells[3][3] = {PIECE_SEA, 0}; }, true},
        {"a given cell", [](PuzzleState& s) { s.cells[3][3] = {PIECE_SEA, 1}; }, true},
        {"a row number", [](PuzzleState& s) { s.rowClue[10] = 0; }, true},
        {"a fleet count", [](PuzzleState& s) { s.fleet[4].count = 1; }, true},
        {"the size", [](PuzzleState& s) { s.boardWidth = 11; }, true},
    };
    for (const Case& c : cases) {
        // Each change is made to a fresh copy, so the changes do not add up and each is compared
        // with the same saved puzzle.
        PuzzleState state = saved;
        c.change(state);
        EXPECT_EQ(history.hasUnsavedWork(state), c.unsaved) << c.what;
    }
}

}  // namespace
