// The screen geometry: which target a point hits at the edges of every area,
// and the window size for the board.
#include <QTest>

#include "view/screen_layout.h"

// Checks the screen geometry by arithmetic alone: a table of points with the target each should
// hit, then the window and client sizes for several boards. The board helper builds a state from a
// size and a mode, and the layout functions are called on it directly. Most points sit on the
// first or last pixel of an area, or one pixel beyond, so a shift by one pixel shows up. This
// declaration lets HitTarget travel through the test table as a column type, and it has to stand
// outside any namespace.
Q_DECLARE_METATYPE(HitTarget)

namespace {

// Skips resetPuzzle, since the cases vary just the size and the mode. Mode 0 is creation, and 1 to
// 3 share the solving layout.
PuzzleState board(int width, int height, int mode)
{
    PuzzleState state;
    state.boardWidth = static_cast<std::int8_t>(width);
    state.boardHeight = static_cast<std::int8_t>(height);
    state.editMode = static_cast<Mode>(mode);
    return state;
}

HitTarget cell(int x, int y) { return {HIT_CELL, 0, x, y}; }
HitTarget item(int i) { return {HIT_PALETTE, i}; }
// A miss must match this in all four fields, so hitTest may not leave a stale index or position in
// its result.
const HitTarget NOTHING{};

}  // namespace

class ScreenLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with hitTest by the _data suffix. The column names and types must match
    // the QFETCH lines there, and the values in each row must follow the column order.
    void hitTest_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<HitTarget>("expected");

        // The board: shared lines belong to the slot right of or below them.
        QTest::newRow("first cell inside its lines") << 10 << 10 << 0 << 121 << 51 << cell(1, 1);
        QTest::newRow("last pixel before the shared line") << 10 << 10 << 0 << 143 << 51 << cell(1, 1);
        // Slots repeat every 24 pixels from 120, so 143 is 23 pixels in and still column 1, while
        // 144 = 120 + 24 opens column 2.
        QTest::newRow("shared line goes right") << 10 << 10 << 0 << 144 << 51 << cell(2, 1);
        QTest::newRow("shared line goes down") << 10 << 10 << 0 << 121 << 74 << cell(1, 2);
        QTest::newRow("board's opening line") << 10 << 10 << 0 << 120 << 51 << NOTHING;
        // 360 = 120 + 10 * 24 has no slot to its right, so the closing line hits nothing.
        QTest::newRow("board's closing line") << 10 << 10 << 0 << 360 << 51 << NOTHING;
        QTest::newRow("last cell") << 10 << 10 << 0 << 359 << 289 << cell(10, 10);
        QTest::newRow("board's bottom line") << 10 << 10 << 0 << 200 << 290 << NOTHING;
        QTest::newRow("20 x 20 last cell") << 20 << 20 << 1 << 599 << 529 << cell(20, 20);
        // Unequal sides reveal a swapped width and height: 287 is the last pixel before 120 + 7 *
        // 24, and 409 the last before 50 + 15 * 24.
        QTest::newRow("uneven board last cell") << 7 << 15 << 0 << 287 << 409 << cell(7, 15);

        // The creation-mode palette spans x 401 to 473 on a 10 x 10 board.
        QTest::newRow("palette item 1") << 10 << 10 << 0 << 402 << 51 << item(1);
        // Items run down the columns, eight slots to each: 426 lies in the second column, whose
        // top slot is 8 + 1 = 9.
        QTest::newRow("palette item 9") << 10 << 10 << 0 << 426 << 51 << item(9);
        QTest::newRow("palette item 17") << 10 << 10 << 0 << 450 << 51 << item(17);
        QTest::newRow("palette item 24") << 10 << 10 << 0 << 472 << 242 - 1 << item(24);
        QTest::newRow("palette item 7") << 10 << 10 << 0 << 402 << 217 << item(7);
        // By the shared-line rule this line goes to the eighth slot, which is blank and so gives
        // no item.
        QTest::newRow("line above the blank slot") << 10 << 10 << 0 << 402 << 218 << NOTHING;
        QTest::newRow("palette blank slot") << 10 << 10 << 0 << 402 << 219 << NOTHING;
        QTest::newRow("palette right closing line") << 10 << 10 << 0 << 473 << 51 << NOTHING;
        QTest::newRow("palette bottom closing line") << 10 << 10 << 0 << 402 << 242 << NOTHING;
        QTest::newRow("palette left line") << 10 << 10 << 0 << 401 << 51 << NOTHING;

        // The solving-mode strip: its right-hand line belongs to it.
        QTest::newRow("strip item 1") << 10 << 10 << 1 << 402 << 51 << item(1);
        // In creation mode the line at 425 opens the second column. Here there is no second
        // column, so it still counts as the strip.
        QTest::newRow("strip right line") << 10 << 10 << 2 << 425 << 51 << item(1);
        QTest::newRow("strip item 7") << 10 << 10 << 3 << 402 << 217 << item(7);
        QTest::newRow("strip closing line") << 10 << 10 << 1 << 402 << 218 << NOTHING;
        QTest::newRow("beside the strip") << 10 << 10 << 1 << 427 << 51 << NOTHING;
        // The same point gives item 17 in creation mode.
        QTest::newRow("numbers gone in solving mode") << 10 << 10 << 1 << 450 << 51 << NOTHING;

        // Fleet counts: y bands 74-97 ... 274-297, x 81-104.
        QTest::newRow("carriers' count") << 10 << 10 << 0 << 81 << 74 << HitTarget{HIT_FLEET_COUNT, 4};
        // The bands lie 50 pixels apart with kind 4 on top, so kind 0 starts at 74 + 4 * 50 = 274
        // and ends at 297.
        QTest::newRow("submarines' count") << 10 << 10 << 0 << 104 << 297 << HitTarget{HIT_FLEET_COUNT, 0};
        QTest::newRow("count's top line") << 10 << 10 << 0 << 90 << 73 << NOTHING;
        QTest::newRow("count's bottom line") << 10 << 10 << 0 << 90 << 98 << NOTHING;
        QTest::newRow("count's right line") << 10 << 10 << 0 << 105 << 80 << NOTHING;

        // Clues, on a 5 x 5 board: column clues at y 176-200, row clues at x 246-270.
        QTest::newRow("first column clue") << 5 << 5 << 0 << 121 << 177 << HitTarget{HIT_COL_CLUE, 1};
        // Clue columns line up with the board: 239 is the last pixel before 120 + 5 * 24 = 240.
        QTest::newRow("last column clue") << 5 << 5 << 0 << 239 << 199 << HitTarget{HIT_COL_CLUE, 5};
        QTest::newRow("column clues' closing line") << 5 << 5 << 0 << 240 << 180 << NOTHING;
        QTest::newRow("column clues' top line") << 5 << 5 << 0 << 130 << 176 << NOTHING;
        QTest::newRow("first row clue") << 5 << 5 << 0 << 247 << 51 << HitTarget{HIT_ROW_CLUE, 1};
        QTest::newRow("last row clue") << 5 << 5 << 0 << 269 << 169 << HitTarget{HIT_ROW_CLUE, 5};
        QTest::newRow("row clues' closing line") << 5 << 5 << 0 << 250 << 170 << NOTHING;
        // The board closes at x 240 and the row clues open at 246; the gap between them belongs to
        // neither.
        QTest::newRow("between board and row clues") << 5 << 5 << 0 << 243 << 60 << NOTHING;
        // The palette keeps its eight rows on a small board: y 230 is in the eighth, below the
        // clues, and x 306 is in the second column, giving 8 + 8 = 16.
        QTest::newRow("palette below the column clues") << 5 << 5 << 0 << 306 << 230 << item(16);

        // The buttons move with W and reach one pixel below their image.
        QTest::newRow("upper button") << 20 << 20 << 0 << 727 << 141 << HitTarget{HIT_UPPER_BUTTON};
        // Ten more columns move the buttons 240 pixels to the right of their place on a 10 x 10
        // board.
        QTest::newRow("upper button's extra row") << 20 << 20 << 0 << 826 << 175 << HitTarget{HIT_UPPER_BUTTON};
        QTest::newRow("below the upper button") << 20 << 20 << 0 << 800 << 176 << NOTHING;
        QTest::newRow("left of the buttons") << 20 << 20 << 0 << 726 << 150 << NOTHING;
        QTest::newRow("lower button's extra row") << 10 << 10 << 3 << 500 << 275 << HitTarget{HIT_LOWER_BUTTON};
        QTest::newRow("right edge of the buttons") << 10 << 10 << 1 << 587 << 250 << NOTHING;
        QTest::newRow("title") << 10 << 10 << 0 << 20 << 10 << NOTHING;
    }

    void hitTest()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, mode);
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(HitTarget, expected);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        const HitTarget hit = ::hitTest(board(width, height, mode), px, py);
        // Comparing field by field makes a failure name the part that differs.
        QCOMPARE(hit.kind, expected.kind);
        QCOMPARE(hit.index, expected.index);
        QCOMPARE(hit.x, expected.x);
        QCOMPARE(hit.y, expected.y);
    }

    void windowSizeFollowsTheBoard()
    {
        const struct {
            int width, height;
            ScreenSize expected;
        } cases[] = {{10, 10, {610, 390}}, {5, 5, {490, 380}}, {20, 20, {850, 630}},
                     {15, 8, {730, 380}},  {5, 20, {490, 630}}, {20, 9, {850, 380}}};
        for (const auto& c : cases) QCOMPARE(windowSize(board(c.width, c.height, 0)), c.expected);
    }

    void clientAreaGrowsOnlyWhenContentWouldBeCutOff()
    {
        // Everything lies left of the buttons' right edge and above the
        // column clues' bottom or the fleet panel's bottom.
        const PuzzleState large = board(20, 20, 0);
        // On a tall board the column clues reach lowest: 50 + 20 * 24 + 6 + 25 = 561. On the 5 x 5
        // board they end at 201, so the fleet panel's 298 decides. Both directions add a margin of
        // 8.
        QCOMPARE(minimumClientSize(large), (ScreenSize{827 + 8, 561 + 8}));
        QCOMPARE(minimumClientSize(board(5, 5, 0)), (ScreenSize{467 + 8, 298 + 8}));
        // A slim frame: the outer size rules.
        QCOMPARE(fittedClientSize(large, CLASSIC_DECORATION), (ScreenSize{842, 584}));
        // A tall title bar and menu bar: the client area keeps everything.
        QCOMPARE(fittedClientSize(large, {10, 90}), (ScreenSize{840, 569}));
        // Width and height are decided separately. Above, 850 - 10 = 840 is wide enough, but 630 -
        // 90 = 540 is raised to 569. Here 490 - 40 = 450 and 380 - 100 = 280 both fall short, so
        // both minimums apply.
        QCOMPARE(fittedClientSize(board(5, 5, 0), {40, 100}), (ScreenSize{475, 306}));
    }
};

// Runs without an application object, which suits tests that only calculate; one that needs a
// window or an event loop would need a different main.
QTEST_APPLESS_MAIN(ScreenLayoutTest)
#include "screen_layout_test.moc"
