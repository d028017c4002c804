// The paint, drawn into an image: every element lands on its pixels, in the
// colour its state asks for, and the deferred reset, fitting and clearing
// happen in the paint; the display options draw only when turned on, and
// only while solving.
#include <QPainter>
#include <QTest>

#include "view/board_painter.h"

namespace {

QRgb rgb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue) & RGB_MASK; }

// A composed 10 x 10 puzzle, painted once already.
PuzzleState composedPuzzle()
{
    PuzzleState state;
    resetPuzzle(state);
    state.boardReady = 2;
    state.cells[3][3] = {PIECE_MIDDLE, 1};
    state.cells[4][3] = {PIECE_MIDDLE, 0};
    state.cells[5][3] = {PIECE_SHIP, 0};
    state.cells[6][3] = {PIECE_SEA, 1};
    state.colClue[2] = 3;
    state.colClue[4] = 15;
    state.rowClue[1] = 0;
    state.fleet[0].count = 12;
    return state;
}

QImage paint(PuzzleState& state, bool* fitted = nullptr)
{
    QImage image(PAINTED_AREA.width, PAINTED_AREA.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const PaintPreparation preparation = preparePaint(state);
    if (fitted != nullptr && preparation.fitWindow) *fitted = true;
    paintView(painter, state, preparation);
    return image;
}

QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & RGB_MASK; }

QRgb centre(const QImage& image, const ScreenRect& block)
{
    return pixel(image, block.x + block.width / 2, block.y + block.height / 2);
}

QImage part(const QImage& image, const ScreenRect& rect)
{
    return image.copy(rect.x, rect.y, rect.width, rect.height).convertToFormat(QImage::Format_RGB32);
}

// The screen holds, at `target`, exactly the sheet's block `source`.
bool showsBlock(const QImage& screen, const ScreenRect& source, ScreenPoint target)
{
    static const QImage sheet = loadArt("sprites");
    return part(screen, {target.x, target.y, source.width, source.height}) == part(sheet, source);
}

}  // namespace

class BoardPainterTest : public QObject {
    Q_OBJECT

private slots:
    void boardCellsByPieceAndGiven()
    {
        PuzzleState state = composedPuzzle();
        const QImage screen = paint(state);
        QCOMPARE(centre(screen, cellRect(3, 3)), rgb(BLUE));
        QCOMPARE(centre(screen, cellRect(4, 3)), rgb(GREEN));
        QCOMPARE(centre(screen, cellRect(5, 3)), rgb(YELLOW));
        QCOMPARE(centre(screen, cellRect(1, 1)), rgb(WHITE));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_PIECES, PIECE_SEA - PIECE_SINGLE), {240, 98}));
        // A code no editor writes draws nothing: the cell keeps its pixels.
        state.cells[7][3] = {Piece(99), 0};
        QCOMPARE(centre(paint(state), cellRect(7, 3)), rgb(BLACK));
    }

    void cluesAndCounts()
    {
        PuzzleState state = composedPuzzle();
        const QImage screen = paint(state);
        const ScreenRect noClue = colClueRect(state, 1);
        QCOMPARE(pixel(screen, noClue.x + 1, noClue.y + 1), rgb(SILVER));
        QCOMPARE(pixel(screen, noClue.x, noClue.y), rgb(BLACK));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_NUMERALS, 3), {144, 296}));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_NUMERALS + 1, 7), {192, 296}));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_NUMERALS, 0), {366, 50}));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_EXTRAS, EXTRA_SILVER), {366, 74}));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_NUMERALS + 1, 4), {80, 273}));  // 12 submarines
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_NUMERALS, 0), {80, 73}));       // no carriers
        QVERIFY(showsBlock(screen, SHEET_TITLE, TITLE_POSITION));
        // The carriers' picture: left end, three middles, right end.
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_EXTRAS, EXTRA_FLEET_LEFT, BLOCK_INTERIOR), {10, 50}));
        QVERIFY(showsBlock(screen, spriteBlock(SHEET_EXTRAS, EXTRA_FLEET_RIGHT, BLOCK_INTERIOR), {94, 50}));
    }

    void paletteAndButtonsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("creation") << int(MODE_CREATE) << int(BUTTON_CLEAR_ALL) << int(BUTTON_TO_SOLVE);
        QTest::newRow("solving") << int(MODE_SOLVE) << int(BUTTON_AUTO_SOLVE) << int(BUTTON_TO_CREATE);
        QTest::newRow("moves made") << int(MODE_SOLVE_MOVES) << int(BUTTON_UNDO) << int(BUTTON_BACK_TO_START);
        QTest::newRow("solved") << int(MODE_SOLVED) << int(BUTTON_CLEAR_ALL) << int(BUTTON_BACK_TO_START);
    }

    void paletteAndButtonsByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, upper);
        QFETCH(int, lower);
        PuzzleState state = composedPuzzle();
        state.editMode = static_cast<Mode>(mode);
        state.selectedItem = mode == MODE_CREATE ? 10 : 3;
        const QImage screen = paint(state);

        QVERIFY(showsBlock(screen, buttonImage(ButtonImage(upper)), {486, 140}));
        QVERIFY(showsBlock(screen, buttonImage(ButtonImage(lower)), {486, 240}));
        QVERIFY(showsBlock(screen, mode == MODE_CREATE ? SHEET_CREATE_LABEL : SHEET_SOLVE_LABEL, {486, 60}));

        const ScreenRect numbersColumn = paletteSlotRect(state, 17);
        const ScreenRect chosen = paletteSlotRect(state, state.selectedItem);
        QCOMPARE(pixel(screen, chosen.x + 1, chosen.y + 1), rgb(YELLOW));
        QCOMPARE(pixel(screen, chosen.x, chosen.y), rgb(BLACK));
        if (mode == MODE_CREATE) {
            QCOMPARE(chosen.x, 425);
            QCOMPARE(pixel(screen, numbersColumn.x + 1, numbersColumn.y + 1), rgb(WHITE));
            QVERIFY(showsBlock(screen, spriteBlock(SHEET_BLUE_PIECES, BLANK_ROW), {401, 218}));
        } else {
            // The green strip; the teal strip fill covers where the numbers stood.
            QCOMPARE(centre(screen, paletteSlotRect(state, 1)), rgb(GREEN));
            QCOMPARE(centre(screen, numbersColumn), rgb(TEAL));
            QCOMPARE(pixel(screen, 425, 100), rgb(BLACK));  // the strip's right-hand line
            QCOMPARE(pixel(screen, 401, 219), rgb(TEAL));   // below its closing line
        }
    }

    void statusLineAndCircle()
    {
        PuzzleState state = composedPuzzle();
        const auto yellowInStatusLine = [](const QImage& screen) {
            int count = 0;
            for (int x = 30; x < 382; ++x) {
                for (int y = 30; y < 46; ++y) count += qBlue(screen.pixel(x, y)) < 100 && qGreen(screen.pixel(x, y)) > 160;
            }
            return count;
        };
        state.solveStatus = STATUS_ALTERNATIVE;
        state.altCellX = 2;
        state.altCellY = 5;
        QImage screen = paint(state);
        QVERIFY(yellowInStatusLine(screen) > 100);
        const ScreenRect circled = cellRect(2, 5);
        QCOMPARE(pixel(screen, circled.x + 1, circled.y + 12), rgb(RED));
        QCOMPARE(pixel(screen, circled.x + 12, circled.y + 23), rgb(RED));
        QCOMPARE(centre(screen, circled), rgb(WHITE));

        // Status 0 blanks the whole line and draws no circle, over the old screen.
        state.solveStatus = STATUS_NONE;
        QPainter painter(&screen);
        paintView(painter, state, {});
        painter.end();
        QCOMPARE(yellowInStatusLine(screen), 0);
        QCOMPARE(pixel(screen, circled.x + 1, circled.y + 12), rgb(WHITE));

        // A loaded puzzle's circle may name no cell of the board: no circle
        // then, and above all none over the status line.
        state.solveStatus = STATUS_ALTERNATIVE;
        state.altCellX = 0;
        state.altCellY = 0;
        screen = paint(state);
        for (int x = 96; x < 121; ++x) {
            for (int y = 26; y < 51; ++y) QVERIFY(pixel(screen, x, y) != rgb(RED));
        }
    }

    void gapsBetweenBlocksAreTeal()
    {
        PuzzleState state = composedPuzzle();
        const QImage screen = paint(state);
        // Pixels reached only by the fills' one-pixel rim.
        QCOMPARE(pixel(screen, 361, 60), rgb(TEAL));   // right of the board
        QCOMPARE(pixel(screen, 200, 321), rgb(TEAL));  // below the column clues
        QCOMPARE(pixel(screen, 391, 60), rgb(TEAL));   // right of the row clues
        QCOMPARE(pixel(screen, 1023, 799), rgb(TEAL));
    }

    void displayOptionsDrawOverTheScreenOnlyWhenOn()
    {
        PuzzleState state = composedPuzzle();
        state.editMode = MODE_SOLVE_MOVES;
        state.rowClue[3] = 1;  // row 3 holds three ship cells: exceeded
        state.fleet[1].count = 0;  // a destroyer on the board, none in the fleet: too many
        state.cells[8][8] = {PIECE_LEFT, 0};
        state.cells[9][8] = {PIECE_RIGHT, 0};
        state.fleet[2].count = 1;  // the one cruiser placed: all there
        state.cells[1][5] = {PIECE_TOP, 0};
        state.cells[1][6] = {PIECE_MIDDLE, 0};
        state.cells[1][7] = {PIECE_BOTTOM, 0};
        const auto paintWith = [&state](const DisplayOptions& options) {
            QImage screen = paint(state);
            QPainter painter(&screen);
            paintDisplayOptions(painter, state, options);
            return screen;
        };
        const auto count = [](const QImage& screen, const QRect& area, Rgb colour) {
            int found = 0;
            for (int x = area.left(); x <= area.right(); ++x) {
                for (int y = area.top(); y <= area.bottom(); ++y) found += pixel(screen, x, y) == rgb(colour);
            }
            return found;
        };
        // Text is smoothed: its strokes come near its colour, not always on it.
        const auto countNear = [](const QImage& screen, const QRect& area, Rgb colour) {
            int found = 0;
            for (int x = area.left(); x <= area.right(); ++x) {
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    const QRgb p = screen.pixel(x, y);
                    found += std::abs(qRed(p) - colour.red) < 30 && std::abs(qGreen(p) - colour.green) < 30 &&
                             std::abs(qBlue(p) - colour.blue) < 30;
                }
            }
            return found;
        };
        const auto area = [](const ScreenRect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); };
        const QRect besideTitle(176, 5, 420, 22);
        const QImage classic = paint(state);

        QCOMPARE(paintWith({}), classic);
        state.editMode = MODE_CREATE;  // composing: nothing of them, whatever is on
        QCOMPARE(paintWith({true, true}), paint(state));
        state.editMode = MODE_SOLVE_MOVES;

        const QImage lines = paintWith({true, false});
        const QRect met = area(rowClueRect(state, 1));       // 0, and no ship in row 1
        const QRect exceeded = area(rowClueRect(state, 3));  // 1, and three ship cells
        const QRect open = area(colClueRect(state, 2));      // 3, and none in column 2
        QVERIFY(count(classic, met, BLUE) > 20);
        QCOMPARE(count(lines, met, BLUE), 0);
        QCOMPARE(count(lines, met, SILVER), count(classic, met, BLUE));
        QCOMPARE(count(lines, exceeded, RED), count(classic, exceeded, BLUE));
        QCOMPARE(lines.copy(open), classic.copy(open));
        QCOMPARE(lines.copy(besideTitle), classic.copy(besideTitle));

        const QImage fleet = paintWith({false, true});
        QCOMPARE(count(classic, besideTitle, TEAL), besideTitle.width() * besideTitle.height());
        QVERIFY(countNear(fleet, besideTitle, WHITE) > 50);   // the kinds still missing
        QVERIFY(countNear(fleet, besideTitle, SILVER) > 50);  // the cruisers, all placed
        QVERIFY(countNear(fleet, besideTitle, RED) > 50);     // the destroyer too many
        state.fleet[1].count = 1;  // the destroyer now all there is
        const QImage allThere = paintWith({false, true});
        QCOMPARE(countNear(allThere, besideTitle, RED), 0);
        QVERIFY(countNear(allThere, besideTitle, SILVER) > countNear(fleet, besideTitle, SILVER) + 50);
        state.fleet[1].count = 0;
        QCOMPARE(fleet.copy(met), classic.copy(met));
        // Only the band beside the title changed.
        QImage outside = fleet;
        QPainter cover(&outside);
        cover.drawImage(besideTitle.topLeft(), classic.copy(besideTitle));
        cover.end();
        QCOMPARE(outside, classic);
    }

    void deferredResetFitsAndClears()
    {
        PuzzleState state;  // as at start-up: the tables still hold zeros
        bool fitted = false;
        const QImage screen = paint(state, &fitted);
        QVERIFY(fitted);
        QCOMPARE(state.boardReady, std::int8_t(2));
        QCOMPARE(state.fleet[3].count, 1);
        QCOMPARE(state.colClue[1], NO_CLUE);
        QCOMPARE(pixel(screen, 400, 700), rgb(TEAL));
        QVERIFY(showsBlock(screen, buttonImage(BUTTON_TO_SOLVE), {486, 240}));

        // A load leaves the window to be fitted without a reset.
        state.cells[2][2] = {PIECE_SINGLE, 1};
        state.boardReady = 1;
        state.resizePending = 1;
        fitted = false;
        paint(state, &fitted);
        QVERIFY(fitted);
        QCOMPARE(state.resizePending, std::int8_t(0));
        QCOMPARE(state.cells[2][2].piece, PIECE_SINGLE);

        fitted = false;
        paint(state, &fitted);
        QVERIFY(!fitted);
    }
};

QTEST_MAIN(BoardPainterTest)
#include "board_painter_test.moc"
