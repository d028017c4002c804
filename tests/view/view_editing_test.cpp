// The view driven by real mouse and key events: composing, playing with
// undo, the on-screen buttons, the automatic solve off the user-interface
// thread, and what a move repaints with the display options on and off.
#include <QSignalSpy>
#include <QtTest>

#include "solver/auto_solve.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/test_puzzles.h"
#include "view/tavrolin_view.h"

namespace {

// Sends real mouse and key events to the view and then reads the PuzzleState behind it, or the
// pixels it draws. State, session and view form a chain: the session works on the test's own state
// object, so a test may change or replace the state in place and the view acts on it. init builds
// a fresh chain before each test function and each data row, and cleanup takes the view down
// again. What the two on-screen buttons do depends on the edit mode, so the order of clicks within
// a test matters.
QPoint centre(const ScreenRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

// QRect's right() and bottom() name the last pixel inside, so loops over the result must run with
// <=.
QRect toQRect(const ScreenRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Collects the areas a widget is asked to paint.
class PaintedAreas : public QObject {
public:
    // Qt drops the filter by itself when this object is destroyed, so a local one may go before
    // the widget does.
    explicit PaintedAreas(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    // Returning false passes the event on, so the widget still paints as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Regions add up over several paint events until the test resets the field.
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

class ViewEditingTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the state outlives the session and the session
    // outlives the view.
    PuzzleState state;
    std::unique_ptr<PuzzleSession> session;
    std::unique_ptr<CTavrolinView> view;

    void click(const ScreenRect& rect, Qt::MouseButton button = Qt::LeftButton)
    {
        // The position is relative to the view, the same coordinates the layout functions give.
        QTest::mouseClick(view.get(), button, {}, centre(rect));
    }

    // Keeps the event loop running while it polls, for up to 20 seconds, so the end of the solve
    // can reach the view.
    void waitForSolve() { QTRY_VERIFY_WITH_TIMEOUT(!view->solving(), 20000); }

private slots:
    void init()
    {
        state = emptyPuzzle(10, 10);
        state.boardReady = 2;
        // This frees the previous test's session, whose view cleanup has already destroyed.
        session = std::make_unique<PuzzleSession>(state);
        view = std::make_unique<CTavrolinView>(*session);
        view->resize(610, 344);
        view->show();
        // Until the window is exposed no paint events arrive, and the repaint test counts on them.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    // Runs after a failed test too, so the next init never replaces a session that still has a
    // view.
    void cleanup() { view.reset(); }

    void keysMoveACursorAndPlaceThePieceChosen()
    {
        view->setFocus();
        QTest::keyClick(view.get(), Qt::Key_3);  // bottom end
        QCOMPARE(state.selectedItem, std::int8_t(3));
        // From (1, 1), one step right and one down put the cursor on (2, 2).
        QTest::keyClick(view.get(), Qt::Key_Right);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QTest::keyClick(view.get(), Qt::Key_Space);
        // The 1 marks a cell given while composing; moves made while solving carry 0.
        QCOMPARE(state.cells[2][2], (Cell{PIECE_BOTTOM, 1}));
        QTest::keyClick(view.get(), Qt::Key_Delete);
        QCOMPARE(state.cells[2][2], (Cell{PIECE_UNDECIDED, 0}));
        // The cursor shows as a red frame inside the cell.
        const QImage screen = view->grab().toImage();
        const ScreenRect cell = cellRect(2, 2);
        // Two pixels in lies on the frame, while the middle must stay white: the cursor outlines
        // the cell and does not fill it.
        QCOMPARE(screen.pixelColor(cell.x + 2, cell.y + 12), QColor(255, 0, 0));
        QCOMPARE(screen.pixelColor(cell.x + 12, cell.y + 12), QColor(255, 255, 255));
    }

    // Every key of the board's table, pressed on the view of an empty board
    // that is being composed; the cursor starts on cell (1, 1).
    void eachBoardKeyDoesItsPart_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("piece");  // on cell (2, 2) afterwards
        QTest::addColumn<int>("item");   // chosen afterwards
        using K = Qt::Key;
        QTest::newRow("space places") << QList<int>{K::Key_1, K::Key_Right, K::Key_Down, K::Key_Space}
                                      << int(PIECE_SINGLE) << 1;
        QTest::newRow("return places") << QList<int>{K::Key_1, K::Key_Right, K::Key_Down, K::Key_Return}
                                       << int(PIECE_SINGLE) << 1;
        QTest::newRow("keypad enter places") << QList<int>{K::Key_1, K::Key_Right, K::Key_Down, K::Key_Enter}
                                             << int(PIECE_SINGLE) << 1;
        QTest::newRow("delete clears") << QList<int>{K::Key_1, K::Key_Right, K::Key_Down, K::Key_Space, K::Key_Delete}
                                       << int(PIECE_UNDECIDED) << 1;
        QTest::newRow("backspace clears")
            << QList<int>{K::Key_1, K::Key_Right, K::Key_Down, K::Key_Space, K::Key_Backspace}
            << int(PIECE_UNDECIDED) << 1;
        // Two steps each way reach (3, 3); left and up then return to (2, 2), where the top end is
        // placed.
        QTest::newRow("left and up move back")
            << QList<int>{K::Key_2, K::Key_Right, K::Key_Right, K::Key_Down, K::Key_Down, K::Key_Left, K::Key_Up,
                          K::Key_Space}
            << int(PIECE_TOP) << 2;
        QTest::newRow("7 chooses the sea") << QList<int>{K::Key_7, K::Key_Right, K::Key_Down, K::Key_Space}
                                           << int(PIECE_SEA) << 7;
        // Key 3 comes first so that an ignored key shows: the choice must still be 3.
        QTest::newRow("8 chooses nothing") << QList<int>{K::Key_3, K::Key_8} << int(PIECE_UNDECIDED) << 3;
        QTest::newRow("0 chooses nothing") << QList<int>{K::Key_3, K::Key_0} << int(PIECE_UNDECIDED) << 3;
        // The page keys step through the palette from item 3: down gives 4, up gives 2.
        QTest::newRow("page down") << QList<int>{K::Key_3, K::Key_PageDown} << int(PIECE_UNDECIDED) << 4;
        QTest::newRow("page up") << QList<int>{K::Key_3, K::Key_PageUp} << int(PIECE_UNDECIDED) << 2;
    }

    void eachBoardKeyDoesItsPart()
    {
        // The names and types fetched must match the columns added in the data function.
        QFETCH(QList<int>, keys);
        QFETCH(int, piece);
        QFETCH(int, item);
        view->setFocus();
        for (const int key : keys) QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(int(state.cells[2][2].piece), piece);
        QCOMPARE(int(state.selectedItem), item);
    }

    void hintAndCheckMarksStayUntilTheBoardChanges()
    {
        // A number of 0 is already met with no ship in the column, so the first hint can declare
        // cell (1, 1) sea.
        state.colClue[1] = 0;
        state.editMode = MODE_SOLVE;
        state.selectedItem = ITEM_SEA;
        // The strip below the column numbers where the notice appears in yellow.
        const ScreenRect band{10, colClueRect(state, 1).bottom() + 4, 300, 16};
        const auto yellowInBand = [&] {
            const QImage screen = view->grab().toImage();
            int yellow = 0;
            for (int x = band.x; x < band.right(); ++x) {
                for (int y = band.y; y < band.bottom(); ++y) {
                    const QColor pixel = screen.pixelColor(x, y);
                    // Each comparison adds 0 or 1, and the loose limits also count shades close to
                    // yellow.
                    yellow += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 100;
                }
            }
            return yellow;
        };
        view->showUpdate(session->hint());
        QCOMPARE(session->assistance().notice, std::string("（1列, 1行）は海です。1列の数はもう満たされています。"));
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.pixelColor(cellRect(1, 1).x + 3, cellRect(1, 1).y + 12), QColor(255, 0, 255));
        // The exact count depends on the font, so only a lower bound is checked.
        QVERIFY(yellowInBand() > 50);

        click(cellRect(5, 5));  // a move: the marks and the notice go
        QCOMPARE(yellowInBand(), 0);
        QCOMPARE(view->grab().toImage().pixelColor(cellRect(1, 1).x + 3, cellRect(1, 1).y + 12), QColor(255, 255, 255));

        // Written straight into the state, not as a move, so nothing is marked until checkMistakes
        // runs. A ship piece in a column numbered 0 is the single mistake expected.
        state.cells[1][6] = {PIECE_MIDDLE, 0};  // column 1 has no ship
        view->showUpdate(session->checkMistakes());
        QCOMPARE(session->assistance().wrong.size(), std::size_t(1));
        QCOMPARE(view->grab().toImage().pixelColor(cellRect(1, 6).x + 6, cellRect(1, 6).y + 6), QColor(255, 0, 0));
    }

    void aMoveRepaintsTheMarksOfItsLinesWhenTheOptionsAreOn()
    {
        state.rowClue[2] = 1;
        state.editMode = MODE_SOLVE_MOVES;  // no change of mode, which repaints everything
        state.selectedItem = 1;
        PaintedAreas areas(view.get());
        const QRect clue = toQRect(rowClueRect(state, 2));
        // Clicks a cell of row 2 and returns the area painted in response, or an empty region if
        // no paint comes before the wait times out.
        const auto paintedAfterClickOn = [&](int x) {
            QTest::qWait(50);  // what was asked before has been painted
            areas.painted = QRegion();
            click(cellRect(x, 2));
            return QTest::qWaitFor([&areas] { return !areas.painted.isEmpty(); }) ? areas.painted : QRegion();
        };
        const QRegion cellOnly = paintedAfterClickOn(3);
        // An empty region intersects nothing, so without the first test a missing repaint would
        // pass.
        QVERIFY(!cellOnly.isEmpty() && !cellOnly.intersects(clue));  // only the cell
        // Any repaint this call asks for is absorbed by the wait at the start of the next
        // paintedAfterClickOn.
        view->setDisplayOptions({true, false});
        // The click on column 3 brought row 2 to its number 1; this one makes it 2. For a
        // rectangle, contains() is true on any overlap.
        QVERIFY(paintedAfterClickOn(6).contains(clue));  // row 2 went past its number: red now
        const QImage screen = view->grab().toImage();
        int red = 0;
        for (int x = clue.left(); x <= clue.right(); ++x) {
            for (int y = clue.top(); y <= clue.bottom(); ++y) red += screen.pixelColor(x, y) == QColor(255, 0, 0);
        }
        QVERIFY(red > 20);
    }

    void composesWithBothButtons()
    {
        click(paletteSlotRect(state, 4));  // left end
        click(cellRect(2, 3));
        QCOMPARE(state.cells[2][3], (Cell{PIECE_LEFT, 1}));
        // Number items follow one another in the palette, so this slot holds 12, which the next
        // three clicks try to enter.
        click(paletteSlotRect(state, ITEM_FIRST_NUMBER + 12));
        click(rowClueRect(state, 3));
        click(fleetCountRect(0));
        click(fleetCountRect(4));  // twelve carriers is too many
        QCOMPARE(state.rowClue[3], 12);
        QCOMPARE(state.fleet[0].count, 12);
        QCOMPARE(state.fleet[4].count, 0);

        // The right button clears whatever it hits, whichever item is chosen: a cell becomes
        // undecided and a number becomes NO_CLUE.
        click(cellRect(2, 3), Qt::RightButton);
        click(rowClueRect(state, 3), Qt::RightButton);
        QCOMPARE(state.cells[2][3], (Cell{PIECE_UNDECIDED, 0}));
        QCOMPARE(state.rowClue[3], NO_CLUE);

        // The closing line of the board hits nothing.
        click(paletteSlotRect(state, 7));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(360, 60));
        QCOMPARE(state.cells[10][1].piece, PIECE_UNDECIDED);
    }

    void playsAndTakesMovesBack()
    {
        state.cells[1][1] = {PIECE_SINGLE, 1};
        click(lowerButtonRect(state));  // to solving mode
        QCOMPARE(int(state.editMode), MODE_SOLVE);
        click(paletteSlotRect(state, ITEM_SEA));
        // A refused click does not count as a move; the mode changes with the next one.
        click(cellRect(1, 1));  // a given cell stays
        click(cellRect(3, 3));
        QCOMPARE(int(state.editMode), MODE_SOLVE_MOVES);
        QCOMPARE(state.cells[3][3], (Cell{PIECE_SEA, 0}));
        // Clearing is itself a move, so the history now holds two: sea placed, sea removed.
        click(cellRect(3, 3), Qt::RightButton);
        QCOMPARE(state.cells[3][3].piece, PIECE_UNDECIDED);
        click(upperButtonRect(state));  // one move back: the sea returns
        QCOMPARE(state.cells[3][3].piece, PIECE_SEA);
        // With moves made, this button drops them all and returns to MODE_SOLVE; the given cell
        // stays.
        click(lowerButtonRect(state));  // back to the start
        QCOMPARE(int(state.editMode), MODE_SOLVE);
        QCOMPARE(state.cells[3][3].piece, PIECE_UNDECIDED);
        QCOMPARE(state.cells[1][1], (Cell{PIECE_SINGLE, 1}));
    }

    void solvesOffTheInterfaceThreadWithTheDesignedResult()
    {
        GeneratorOptions options;
        options.seed = 7;
        options.givenCells = 6;
        const auto generated = generatePuzzle(options);
        QVERIFY(generated.has_value());
        state = generated->puzzle;
        state.editMode = MODE_SOLVE;
        state.boardReady = 2;
        // The copy is taken before the click, so the direct autoSolve call and the view start from
        // the same puzzle.
        PuzzleState expected = state;
        expected.solveStatus = STATUS_NONE;
        QCOMPARE(autoSolve(expected), std::nullopt);

        // The spy must exist before the click, or it would miss the signal for the start; the
        // second marks the end.
        QSignalSpy changes(view.get(), &CTavrolinView::solvingChanged);
        click(upperButtonRect(state));
        waitForSolve();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(int(state.editMode), MODE_SOLVED);
        QCOMPARE(int(state.solveStatus), int(expected.solveStatus));
        QVERIFY(state.cells == expected.cells);
    }

    void escapeCancelsAndKeepsThePuzzle()
    {
        // No numbers and a large fleet: the trials take long.
        state = emptyPuzzle(20, 20);
        state.cells[5][5] = {PIECE_MIDDLE, 1};
        state.editMode = MODE_SOLVE;
        state.boardReady = 2;
        // A status left from before, so that STATUS_NONE at the end shows that cancelling resets
        // it.
        state.solveStatus = STATUS_INVALID;
        const PuzzleState before = state;
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));

        click(upperButtonRect(state));
        // The click has returned with the solve still running, which shows that it does not block
        // the interface.
        QVERIFY(view->solving());
        QCOMPARE(int(state.solveStatus), STATUS_SOLVING);
        click(lowerButtonRect(state));  // ignored while solving
        QTest::keyClick(view.get(), Qt::Key_Escape);
        // Escape only asks for the stop; the state is compared once the solve has really ended.
        waitForSolve();
        QCOMPARE(int(state.editMode), MODE_SOLVE);
        QCOMPARE(int(state.solveStatus), STATUS_NONE);
        QVERIFY(state.cells == before.cells);
        QCOMPARE(state.fleet, before.fleet);
    }
};

// Creates the application and runs the private slots. The moc file is included after the class
// because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(ViewEditingTest)
#include "view_editing_test.moc"
