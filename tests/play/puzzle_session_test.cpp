// The session: what each call does to the puzzle and reports for the
// screen, the solve in its three steps, the marks of the assistance going
// with the first change, undo and redo of every change, the board solved
// when the fleet is right, and the unsaved work across saves, loads, new
// boards and made puzzles.
#include "play/puzzle_session.h"

#include <gtest/gtest.h>

#include "tests/support/board_pictures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_puzzles.h"

namespace {

// Drives a PuzzleSession through presses, keys and direct calls, then reads the PuzzleState it was
// built on, which the session changes in place. Presses, keys, undo and redo answer with a
// SessionUpdate, and a default one means that nothing happened. Small 5 x 5 puzzles, whose answers
// can be worked out by hand, feed both the single tests and the tables of cases. A solve needs its
// calls in order: the upper button begins it, runSolve works on a copy, and finishSolve brings the
// result into the puzzle.
const HitTarget UPPER_BUTTON{HIT_UPPER_BUTTON, 0, 0, 0};
// What the two buttons do depends on editMode. In MODE_CREATE the upper one clears all and the
// lower one goes to solving; in MODE_SOLVE the upper one solves and the lower one goes to
// creation; in MODE_SOLVE_MOVES the upper one takes one move back and the lower one returns to the
// start. A test must therefore know the mode before it presses.
const HitTarget LOWER_BUTTON{HIT_LOWER_BUTTON, 0, 0, 0};

// The last two values are the cell, counted from 1. The second value serves the targets that are
// not cells: a palette item, the number of a row or column, or a place in the fleet.
HitTarget cell(int x, int y) { return {HIT_CELL, 0, x, y}; }
HitTarget palette(int item) { return {HIT_PALETTE, item, 0, 0}; }

// One submarine at (3, 2): solved by the rules alone.
PuzzleState submarinePuzzle()
{
    // Column 3 and row 2 hold the only ones, so the ship can stand only where they cross.
    PuzzleState puzzle = makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    puzzle.editMode = MODE_SOLVE;
    puzzle.selectedItem = ITEM_FIRST_PIECE;
    return puzzle;
}

class PuzzleSessionTest : public ::testing::Test {
protected:
    // Must stay declared before the session: members are initialised in this order, and the
    // session works on this very object. Tests may also assign a new puzzle to it, and the session
    // then works on that one.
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
    // The mode is already that of a game with moves, so clearing the cell changes no button and
    // repainting the target is enough.
    EXPECT_EQ(session.press(MouseButton::Right, cell(1, 1)).repaint, SessionUpdate::Repaint::Target);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
}

TEST_F(PuzzleSessionTest, KeysMoveTheCursorAndActOnItsCell)
{
    const SessionUpdate shown = session.key(BoardKey::Place);  // a hidden cursor only shows first
    EXPECT_EQ(shown.cursorLeft, (BoardCell{1, 1}));
    EXPECT_TRUE(session.cursor().shown);
    // cursorLeft names the cell the cursor stood on before the key, here (1, 1), while the cursor
    // itself is now at (2, 1).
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
    // Only here does the answer reach the live puzzle, together with the solved mode and the
    // cleared status.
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
    // The cancel comes before the run, so the outcome does not depend on how fast the solve is.
    // finishSolve is still needed afterwards, to take the puzzle out of STATUS_SOLVING.
    session.cancelSolve();
    session.runSolve();
    session.finishSolve();
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(state.editMode, before.editMode);
    EXPECT_EQ(state.cells, before.cells);
    EXPECT_EQ(session.statusNote(), "自動解答を中止しました");
    // The next solve starts afresh and runs to its end.
    ASSERT_TRUE(session.press(MouseButton::Left, UPPER_BUTTON).solveStarted);
    EXPECT_EQ(session.statusNote(), "");
    session.runSolve();
    session.finishSolve();
    // A cancel that outlived its own solve would stop this one too, and the mode would not become
    // MODE_SOLVED.
    EXPECT_EQ(state.editMode, MODE_SOLVED);
}

TEST_F(PuzzleSessionTest, UndoTakesBackAClearThenMoves)
{
    session.press(MouseButton::Left, cell(1, 1));
    session.press(MouseButton::Left, cell(1, 2));
    const PuzzleState played = state;
    // Going back to the start is itself a step of the history. With the two moves that makes three
    // steps, so the first undo brings back both pieces and the next two remove them one by one.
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
    // The first call only points at a cell; the second one places the piece there and drops the
    // mark.
    session.hint();
    EXPECT_NE(state.cells[hinted.x][hinted.y].piece, PIECE_UNDECIDED);
    EXPECT_FALSE(session.assistance().showsSomething());

    // Only a hint has touched the board so far, and the check still leaves something to show.
    session.checkMistakes();
    ASSERT_TRUE(session.assistance().showsSomething());
    const SessionUpdate next = session.press(MouseButton::Left, cell(5, 5));
    EXPECT_EQ(next.repaint, SessionUpdate::Repaint::Whole);
    EXPECT_FALSE(session.assistance().showsSomething());
}

TEST_F(PuzzleSessionTest, TheLastHintThatCompletesTheBoardSaysSolved)
{
    bool solved = false;
    // The bound keeps a failure from looping forever. Showing and placing take two calls, so even
    // if each pair decided just one of the 25 cells, 50 calls would do.
    for (int hints = 0; hints < 100 && !solved; ++hints) solved = session.hint().playerSolved;
    EXPECT_TRUE(solved);
    EXPECT_EQ(boardPicture(state), (Picture{"~~~~~", "~~o~~", "~~~~~", "~~~~~", "~~~~~"}));
}

// One change of either mode, made on a puzzle the session starts from.
struct Edit {
    const char* what;
    PuzzleState start;
    // A plain function pointer, so the lambdas in the table cannot capture anything: an edit must
    // reach all it needs through the session.
    void (*make)(PuzzleSession& session);
};

PuzzleState composing()
{
    PuzzleState puzzle = submarinePuzzle();
    puzzle.editMode = MODE_CREATE;
    // The 1 marks the cell as given, part of the puzzle itself; a player's piece has 0 there.
    puzzle.cells[4][4] = {PIECE_SINGLE, 1};
    // Chooses the number 2: pressing a column's number with this item sets that number to 2.
    puzzle.selectedItem = ITEM_FIRST_NUMBER + 2;
    return puzzle;
}

PuzzleState composingWith(int item)
{
    PuzzleState puzzle = composing();
    puzzle.selectedItem = std::int8_t(item);
    return puzzle;
}

// Solving, with two moves made: sea at (1, 1), then sea at (5, 1).
PuzzleState playing()
{
    // The moves are made through a session of its own so that the puzzle's move record is filled
    // as in a real game. That session ends with the function and its history with it; only the
    // record inside the puzzle is handed on.
    PuzzleState puzzle = submarinePuzzle();
    PuzzleSession session(puzzle);
    session.press(MouseButton::Left, palette(ITEM_SEA));
    session.press(MouseButton::Left, cell(1, 1));
    session.press(MouseButton::Left, cell(5, 1));
    return puzzle;
}

PuzzleState solvingWith(int item)
{
    PuzzleState puzzle = submarinePuzzle();
    puzzle.selectedItem = std::int8_t(item);
    return puzzle;
}

// Runs every edit from a fresh session and asks that it be exactly one step: one undo gives the
// start back, one redo gives the result back, and a second call of either does nothing.
TEST(PuzzleSessionHistory, UndoAndRedoTakeBackAndBringBackEveryEdit)
{
    const Edit edits[] = {
        {"a column number", composing(), [](PuzzleSession& s) { s.press(MouseButton::Left, {HIT_COL_CLUE, 2, 0, 0}); }},
        {"a row number cleared", composing(), [](PuzzleSession& s) { s.press(MouseButton::Right, {HIT_ROW_CLUE, 2, 0, 0}); }},
        {"a fleet count", composing(), [](PuzzleSession& s) { s.press(MouseButton::Left, {HIT_FLEET_COUNT, 1, 0, 0}); }},
        {"a given cell overwritten", composingWith(6), [](PuzzleSession& s) { s.press(MouseButton::Left, cell(4, 4)); }},
        {"a given cell cleared", composing(), [](PuzzleSession& s) { s.press(MouseButton::Right, cell(4, 4)); }},
        {"a given cell by key", composingWith(ITEM_SEA),
         [](PuzzleSession& s) {
             // The first Place only shows the hidden cursor, at (1, 1); the second one puts the
             // sea there. Only the second may enter the history.
             s.key(BoardKey::Place);
             s.key(BoardKey::Place);
         }},
        {"clear all", composing(), [](PuzzleSession& s) { s.press(MouseButton::Left, UPPER_BUTTON); }},
        {"to solving mode", composing(), [](PuzzleSession& s) { s.press(MouseButton::Left, LOWER_BUTTON); }},
        {"to creation mode", submarinePuzzle(), [](PuzzleSession& s) { s.press(MouseButton::Left, LOWER_BUTTON); }},
        {"a move", solvingWith(ITEM_SEA), [](PuzzleSession& s) { s.press(MouseButton::Left, cell(2, 2)); }},
        {"a piece cleared", playing(), [](PuzzleSession& s) { s.press(MouseButton::Right, cell(1, 1)); }},
        {"one move back", playing(), [](PuzzleSession& s) { s.press(MouseButton::Left, UPPER_BUTTON); }},
        {"back to the start", playing(), [](PuzzleSession& s) { s.press(MouseButton::Left, LOWER_BUTTON); }},
        {"a hint placed",
         playing(),
         [](PuzzleSession& s) {
             // Showing the hint must not count as a change, or the single undo below would not
             // reach the start.
             s.hint();
             s.hint();
         }},
        {"finished lines filled", playing(), [](PuzzleSession& s) { s.fillFinishedLines(); }},
        {"the automatic solve", submarinePuzzle(), [](PuzzleSession& s) {
             // Three calls, yet one step: the undo must go from the solved board straight back to
             // the puzzle before the button.
             s.press(MouseButton::Left, UPPER_BUTTON);
             s.runSolve();
             s.finishSolve();
         }},
    };
    const TempDir folder;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        PuzzleState state = edit.start;
        PuzzleSession session(state);
        // Saving makes the start the reference for unsaved work, so that undoing back to it can be
        // checked to leave nothing unsaved.
        ASSERT_EQ(session.save(folder.file("saved.tvr")), std::nullopt);
        const PuzzleState before = state;
        // Holds even for the puzzles from playing(), which already have two moves recorded: the
        // session's history is separate from the puzzle's move record and starts empty.
        EXPECT_FALSE(session.canUndo());
        edit.make(session);
        const PuzzleState after = state;
        // An edit that did nothing would make the comparisons below pass without testing anything.
        // A change of mode alone counts as an edit.
        ASSERT_FALSE(sameWork(before, after) && before.editMode == after.editMode);
        EXPECT_TRUE(session.canUndo());
        EXPECT_FALSE(session.canRedo());

        EXPECT_EQ(session.undo().repaint, SessionUpdate::Repaint::Whole);
        EXPECT_EQ(state, before);
        EXPECT_FALSE(session.hasUnsavedWork());
        EXPECT_FALSE(session.canUndo());
        EXPECT_EQ(session.undo(), SessionUpdate{});

        EXPECT_TRUE(session.canRedo());
        EXPECT_EQ(session.redo().repaint, SessionUpdate::Repaint::Whole);
        EXPECT_EQ(state, after);
        // Unsaved work is judged by comparing contents with what was saved, not by whether changes
        // were made, so a redo that brings back no different work leaves nothing unsaved.
        EXPECT_EQ(session.hasUnsavedWork(), !sameWork(after, before));
        EXPECT_EQ(session.redo(), SessionUpdate{});
    }
}

TEST(PuzzleSessionHistory, GoesBackAcrossModesBesideTheMoveRecord)
{
    PuzzleState state = composing();
    PuzzleSession session(state);
    session.press(MouseButton::Left, {HIT_COL_CLUE, 5, 0, 0});
    session.press(MouseButton::Left, LOWER_BUTTON);  // to solving mode
    session.press(MouseButton::Left, palette(ITEM_SEA));
    session.press(MouseButton::Left, cell(1, 1));
    session.press(MouseButton::Left, cell(2, 1));
    session.undo();
    // The move record went back with the board: the button takes back the first move.
    EXPECT_EQ(state.moveCount, 1);
    // The button's move back is a new change, recorded like any other. The history now holds the
    // column number, the change of mode, the first move and this step, which the four undos below
    // take back in turn. Choosing a palette item added no step.
    session.press(MouseButton::Left, UPPER_BUTTON);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
    EXPECT_FALSE(session.canRedo());  // a new change drops what was taken back

    session.undo();  // the button
    session.undo();  // the first move
    session.undo();  // to solving mode
    EXPECT_EQ(state.editMode, MODE_CREATE);
    EXPECT_EQ(state.colClue[5], 2);
    session.undo();
    EXPECT_EQ(state, composing());
    // The two redos follow the original order: first the number 2 on column 5, then the change to
    // solving mode.
    session.redo();
    session.redo();
    EXPECT_EQ(state.editMode, MODE_SOLVE);
    EXPECT_EQ(state.colClue[5], 2);
}

TEST_F(PuzzleSessionTest, ALoadAMadePuzzleOrANewSizeStartsANewHistory)
{
    const TempDir folder;
    ASSERT_EQ(session.save(folder.file("a.tvr")), std::nullopt);
    // A failed ASSERT inside a lambda leaves only the lambda, so the test itself would go on.
    const auto edit = [this] {
        session.press(MouseButton::Left, palette(ITEM_SEA));
        session.press(MouseButton::Left, cell(1, 1));
        ASSERT_TRUE(session.canUndo());
    };
    edit();
    ASSERT_TRUE(session.load(folder.file("a.tvr")).loaded);
    EXPECT_FALSE(session.canUndo());
    edit();
    EXPECT_FALSE(session.load(folder.file("missing.tvr")).loaded);
    EXPECT_TRUE(session.canUndo());  // a failed load keeps the puzzle and its history
    session.made(composedPart(submarinePuzzle()));
    EXPECT_FALSE(session.canUndo());
    // A made puzzle opens in creation mode; this press goes to solving mode, so that the edit is a
    // player's move again.
    session.press(MouseButton::Left, LOWER_BUTTON);
    edit();
    session.changeSize(6, 6);
    EXPECT_FALSE(session.canUndo());
    // The new board is made during this call, and making it must not enter the history as a change
    // that could be undone.
    session.preparePaint();
    EXPECT_FALSE(session.canUndo());
}

// A 5 x 5 puzzle with a destroyer in row 1 and a submarine at (4, 3).
PuzzleState destroyerAndSubmarine()
{
    // Just one solution: no column holds two ship cells, so the destroyer lies across row 1, and
    // columns 1 and 2 are the only neighbours among those with a ship. Column 4 is left for row 3.
    return makePuzzle(Picture(5, "....."), {1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {2, 0, 1, 0, 0});
}

// Two submarines at opposite corners of the square (1, 1) to (3, 3): two solutions.
PuzzleState twoSolutions() { return makePuzzle(Picture(5, "....."), {2, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}); }

// Sets up a board one move short, makes that move and compares the result. The ships must match a
// whole solution: with two solutions, (1, 3) and then (3, 1) is solved, while (1, 1) and then (1,
// 3) mixes both and puts two ships in column 1.
TEST(PuzzleSessionFleet, BoardIsSolvedWhenTheShipsAreASolutionsFleet)
{
    struct Case {
        const char* what;
        PuzzleState puzzle;
        Picture before;  // the player's pieces
        BoardCell last;  // the last move
        // A palette item, not a piece: pieceForItem turns it into one. The table writes ship items
        // as the piece less 20.
        int item;
        Picture after;   // nothing when the board is not solved by it
    };
    const Picture notSolved;
    const Case cases[] = {
        {"the fleet right, the sea undecided", destroyerAndSubmarine(),
         {"L....", ".....", "...o.", ".....", "....."}, {2, 1}, PIECE_RIGHT - 20,
         {"LR~~~", "~~~~~", "~~~o~", "~~~~~", "~~~~~"}},
        {"the fleet right, some sea placed", destroyerAndSubmarine(),
         {".R~..", "~~~..", "...o.", ".....", "....."}, {1, 1}, PIECE_LEFT - 20,
         {"LR~~~", "~~~~~", "~~~o~", "~~~~~", "~~~~~"}},
        {"one wrong shape", destroyerAndSubmarine(),
         {"L....", ".....", "...o.", ".....", "....."}, {2, 1}, PIECE_MIDDLE - 20, notSolved},
        {"one extra piece", destroyerAndSubmarine(),
         {"LR...", ".....", "...o.", ".....", "....."}, {5, 5}, PIECE_SINGLE - 20, notSolved},
        {"the last sea of a complete board", destroyerAndSubmarine(),
         {"LR~~~", "~~~~~", "~~~o~", "~~~~~", "~~~~."}, {5, 5}, ITEM_SEA,
         {"LR~~~", "~~~~~", "~~~o~", "~~~~~", "~~~~~"}},
        {"two solutions: the fleet of one", twoSolutions(),
         {".....", ".....", "o....", ".....", "....."}, {3, 1}, PIECE_SINGLE - 20,
         {"~~o~~", "~~~~~", "o~~~~", "~~~~~", "~~~~~"}},
        {"two solutions: a ship of each", twoSolutions(),
         {"o....", ".....", ".....", ".....", "....."}, {1, 3}, PIECE_SINGLE - 20, notSolved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleState state = c.puzzle;
        for (int y = 1; y <= 5; ++y) {
            for (int x = 1; x <= 5; ++x) {
                // Pictures are rows of characters counted from 0, while cells go by column, then
                // row, counted from 1: the first character of the third string is cells[1][3].
                const Piece piece = pieceFromGlyph(c.before[y - 1][x - 1]);
                if (piece != PIECE_UNDECIDED) state.cells[x][y] = {piece, 0};
            }
        }
        // The pieces were written straight into the cells, not played, so the mode that the first
        // move would have brought is set by hand.
        state.editMode = MODE_SOLVE_MOVES;
        state.selectedItem = std::int8_t(c.item);
        PuzzleSession session(state);
        const SessionUpdate update = session.press(MouseButton::Left, cell(c.last.x, c.last.y));
        EXPECT_EQ(update.playerSolved, !c.after.empty());
        // The board with nothing but the last move added. It is the expected result when the
        // puzzle is not solved, and what undo must return to when sea was filled in.
        Picture lastMoveOnly = c.before;
        lastMoveOnly[c.last.y - 1][c.last.x - 1] = glyphOf(pieceForItem(c.item));
        EXPECT_EQ(boardPicture(state), c.after.empty() ? lastMoveOnly : c.after);
        // When the last move itself completes the board, no sea is added and there is no extra
        // step; undo would then take back the move itself.
        if (c.after.empty() || c.after == lastMoveOnly) continue;
        // The sea added is one step of its own: undo leaves the last move.
        session.undo();
        EXPECT_EQ(boardPicture(state), lastMoveOnly);
    }
}

TEST_F(PuzzleSessionTest, FinishedLinesGetSeaAsOneChange)
{
    state = destroyerAndSubmarine();
    // A new session for the replaced puzzle, so its history starts from this board. The name hides
    // the function playing() within the test.
    PuzzleSession playing(state);
    playing.press(MouseButton::Left, palette(PIECE_SINGLE - 20));
    playing.press(MouseButton::Left, cell(4, 1));  // row 1 needs one more, column 4 is met
    playing.press(MouseButton::Left, cell(5, 2));  // row 2 and column 5 get one too many: not filled
    const SessionUpdate filled = playing.fillFinishedLines();
    EXPECT_EQ(filled.repaint, SessionUpdate::Repaint::Whole);
    EXPECT_FALSE(filled.playerSolved);
    // Column 3 and rows 4 and 5 need no ship and have none, and column 4 has its one, so their
    // open cells become sea. Row 2 also needs none but holds a piece at (5, 2), so (1, 2) and (2,
    // 2) stay undecided.
    EXPECT_EQ(boardPicture(state), (Picture{"..~o.", "..~~o", "..~~.", "~~~~~", "~~~~~"}));
    EXPECT_EQ(playing.fillFinishedLines(), SessionUpdate{});  // nothing more to fill
    playing.undo();
    EXPECT_EQ(boardPicture(state), (Picture{"...o.", "....o", ".....", ".....", "....."}));
    playing.press(MouseButton::Left, LOWER_BUTTON);  // back to the start
    playing.press(MouseButton::Left, LOWER_BUTTON);  // to creation mode
    EXPECT_EQ(playing.fillFinishedLines(), SessionUpdate{});
    // Row 5 needs no ship, so this cell would have turned to sea if filling worked in creation
    // mode.
    EXPECT_EQ(state.cells[1][5].piece, PIECE_UNDECIDED);
}

TEST(PuzzleSession, UnsavedWorkFollowsSavesLoadsNewBoardsAndMadePuzzles)
{
    const TempDir folder;
    PuzzleState state;
    PuzzleSession session(state);
    // Needed before the first press: the state is still default-made, and this call builds the
    // board that then counts as having no unsaved work.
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
    // The fresh board becomes the new reference, so it counts as unchanged although no file holds
    // it.
    EXPECT_FALSE(session.hasUnsavedWork());

    ASSERT_TRUE(session.load(folder.file("a.tvr")).loaded);
    EXPECT_EQ(state.boardWidth, 10);
    EXPECT_FALSE(session.hasUnsavedWork());
    EXPECT_FALSE(session.load(folder.file("missing.tvr")).loaded);
    // A failed load leaves its reason in the puzzle's status, besides the result it returns.
    EXPECT_EQ(state.solveStatus, STATUS_READ_ERROR);

    ComposedPuzzle made = composedPart(submarinePuzzle());
    session.made(made);
    EXPECT_EQ(composedPart(state), made);
    EXPECT_EQ(state.editMode, MODE_CREATE);
    // Unlike an empty new board or a loaded file, a made puzzle is work that could be lost, so it
    // counts as unsaved at once.
    EXPECT_TRUE(session.hasUnsavedWork());
}

}  // namespace
