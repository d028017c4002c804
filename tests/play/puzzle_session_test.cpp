// The session: what each call does to the puzzle and reports for the
// screen, the solve in its three steps, the marks of the assistance going
// with the first change, and the unsaved work across saves, loads, new
// boards and made puzzles.
#include "play/puzzle_session.h"

#include <gtest/gtest.h>

#include "tests/support/board_pictures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_puzzles.h"

namespace {

const HitTarget UPPER_BUTTON{HIT_UPPER_BUTTON, 0, 0, 0};
const HitTarget LOWER_BUTTON{HIT_LOWER_BUTTON, 0, 0, 0};

HitTarget cell(int x, int y) { return {HIT_CELL, 0, x, y}; }
HitTarget palette(int item) { return {HIT_PALETTE, item, 0, 0}; }

// One submarine at (3, 2): solved by the rules alone.
PuzzleState submarinePuzzle()
{
    PuzzleState puzzle = makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    puzzle.editMode = MODE_SOLVE;
    puzzle.selectedItem = ITEM_FIRST_PIECE;
    return puzzle;
}

class PuzzleSessionTest : public ::testing::Test {
protected:
    PuzzleState state = submarinePuzzle();
    PuzzleSession session{state};
};

TEST_F(PuzzleSessionTest, PressesChangeThePuzzleAndSayWhatToRepaint)
{
    const SessionUpdate chosen = session.press(MouseButton::Left, palette(ITEM_SEA));
    EXPECT_EQ(chosen.repaint, SessionUpdate::Repaint::Target);
    EXPECT_EQ(chosen.target, palette(ITEM_SEA));
    // The first move changes the mode, and the buttons with it.
    EXPECT_EQ(session.press(MouseButton::Left, cell(1, 1)).repaint, SessionUpdate::Repaint::Whole);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_SEA);
    EXPECT_EQ(session.press(MouseButton::Left, cell(1, 1)).repaint, SessionUpdate::Repaint::Nothing);  // a decided cell takes no piece
    EXPECT_EQ(session.press(MouseButton::Right, cell(1, 1)).repaint, SessionUpdate::Repaint::Target);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
}

TEST_F(PuzzleSessionTest, KeysMoveTheCursorAndActOnItsCell)
{
    const SessionUpdate shown = session.key(BoardKey::Place);  // a hidden cursor only shows first
    EXPECT_EQ(shown.cursorLeft, (BoardCell{1, 1}));
    EXPECT_TRUE(session.cursor().shown);
    const SessionUpdate moved = session.key(BoardKey::Right);
    EXPECT_EQ(moved.cursorLeft, (BoardCell{1, 1}));
    EXPECT_EQ(session.cursor().x, 2);
    EXPECT_EQ(session.chooseItem(ITEM_SEA).repaint, SessionUpdate::Repaint::Target);
    session.key(BoardKey::Place);
    EXPECT_EQ(state.cells[2][1].piece, PIECE_SEA);
}

TEST_F(PuzzleSessionTest, TheSolveBeginsRunsAndFinishesInThreeSteps)
{
    session.press(MouseButton::Left, cell(5, 5));  // a player's piece, which the solve clears
    session.press(MouseButton::Left, LOWER_BUTTON);  // back to the start: the upper button solves
    const SessionUpdate begun = session.press(MouseButton::Left, UPPER_BUTTON);
    EXPECT_TRUE(begun.solveStarted);
    EXPECT_TRUE(session.solving());
    EXPECT_EQ(state.solveStatus, STATUS_SOLVING);
    // While it runs, the puzzle takes nothing.
    EXPECT_EQ(session.press(MouseButton::Left, cell(1, 1)), SessionUpdate{});
    EXPECT_EQ(session.undo(), SessionUpdate{});
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);

    session.runSolve();
    EXPECT_EQ(state.solveStatus, STATUS_SOLVING);  // the worker touches only its copy
    EXPECT_EQ(session.finishSolve().repaint, SessionUpdate::Repaint::Whole);
    EXPECT_FALSE(session.solving());
    EXPECT_EQ(state.editMode, MODE_SOLVED);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(state), (Picture{"~~~~~", "~~o~~", "~~~~~", "~~~~~", "~~~~~"}));
}

TEST_F(PuzzleSessionTest, ACancelledSolveLeavesThePuzzleAsItWas)
{
    state = makePuzzle(Picture(12, std::string(12, '.')), {4, 3, 2, 1, 0});  // no numbers: a long solve
    state.editMode = MODE_SOLVE;
    const PuzzleState before = state;
    ASSERT_TRUE(session.press(MouseButton::Left, UPPER_BUTTON).solveStarted);
    session.cancelSolve();
    session.runSolve();
    session.finishSolve();
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(state.editMode, before.editMode);
    EXPECT_EQ(state.cells, before.cells);
    // The next solve starts afresh and runs to its end.
    ASSERT_TRUE(session.press(MouseButton::Left, UPPER_BUTTON).solveStarted);
    session.runSolve();
    session.finishSolve();
    EXPECT_EQ(state.editMode, MODE_SOLVED);
}

TEST_F(PuzzleSessionTest, UndoTakesBackAClearThenMoves)
{
    session.press(MouseButton::Left, cell(1, 1));
    session.press(MouseButton::Left, cell(1, 2));
    const PuzzleState played = state;
    session.press(MouseButton::Left, LOWER_BUTTON);  // back to the start
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
    EXPECT_EQ(session.undo().repaint, SessionUpdate::Repaint::Whole);
    EXPECT_EQ(state, played);
    session.undo();
    session.undo();
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
    EXPECT_EQ(session.undo(), SessionUpdate{});  // nothing left to take back
}

TEST_F(PuzzleSessionTest, TheHintShowsThenPlacesAndItsMarksGoWithTheNextChange)
{
    const SessionUpdate shown = session.hint();
    EXPECT_EQ(shown.repaint, SessionUpdate::Repaint::Whole);
    ASSERT_TRUE(session.assistance().hintShown);
    const BoardCell hinted = session.assistance().hint.cell;
    EXPECT_EQ(state.cells[hinted.x][hinted.y].piece, PIECE_UNDECIDED);
    session.hint();
    EXPECT_NE(state.cells[hinted.x][hinted.y].piece, PIECE_UNDECIDED);
    EXPECT_FALSE(session.assistance().showsSomething());

    session.checkMistakes();
    ASSERT_TRUE(session.assistance().showsSomething());
    const SessionUpdate next = session.press(MouseButton::Left, cell(5, 5));
    EXPECT_EQ(next.repaint, SessionUpdate::Repaint::Whole);
    EXPECT_FALSE(session.assistance().showsSomething());
}

TEST_F(PuzzleSessionTest, TheLastHintThatCompletesTheBoardSaysSolved)
{
    bool solved = false;
    for (int hints = 0; hints < 100 && !solved; ++hints) solved = session.hint().playerSolved;
    EXPECT_TRUE(solved);
    EXPECT_EQ(boardPicture(state), (Picture{"~~~~~", "~~o~~", "~~~~~", "~~~~~", "~~~~~"}));
}

TEST(PuzzleSession, UnsavedWorkFollowsSavesLoadsNewBoardsAndMadePuzzles)
{
    const TempDir folder;
    PuzzleState state;
    PuzzleSession session(state);
    session.preparePaint();  // the start-up puzzle, made at the first paint
    EXPECT_FALSE(session.hasUnsavedWork());
    session.press(MouseButton::Left, {HIT_COL_CLUE, 3, 0, 0});
    EXPECT_TRUE(session.hasUnsavedWork());
    ASSERT_EQ(session.save(folder.file("a.tvr")), std::nullopt);
    EXPECT_FALSE(session.hasUnsavedWork());

    session.changeSize(7, 6);
    EXPECT_TRUE(session.hasUnsavedWork());  // until the paint makes the new board
    EXPECT_TRUE(session.preparePaint().fitWindow);
    EXPECT_EQ(state.boardWidth, 7);
    EXPECT_FALSE(session.hasUnsavedWork());

    ASSERT_TRUE(session.load(folder.file("a.tvr")).loaded);
    EXPECT_EQ(state.boardWidth, 10);
    EXPECT_FALSE(session.hasUnsavedWork());
    EXPECT_FALSE(session.load(folder.file("missing.tvr")).loaded);
    EXPECT_EQ(state.solveStatus, STATUS_READ_ERROR);

    ComposedPuzzle made = composedPart(submarinePuzzle());
    session.made(made);
    EXPECT_EQ(composedPart(state), made);
    EXPECT_EQ(state.editMode, MODE_CREATE);
    EXPECT_TRUE(session.hasUnsavedWork());
}

}  // namespace
