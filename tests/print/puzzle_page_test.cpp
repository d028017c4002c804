// Renders the puzzle page into an image, mostly at 254 dots per inch so that
// one pixel is one page unit (0.1 mm), and looks at the pixels where the
// page's parts must be.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "model/puzzle_state.h"
#include "print/puzzle_page.h"
#include "tests/support/test_puzzles.h"

namespace {

const QColor NAVY(0, 0, 128);
const QColor GREEN(0, 128, 0);
constexpr int ONE_PIXEL_PER_UNIT = 10000;  // dots per metre

// An A4 sheet's worth of image, white, with the page drawn from its corner.
QImage renderPage(const PuzzleState& state, int dotsPerMetre = ONE_PIXEL_PER_UNIT)
{
    QImage image(2100 * dotsPerMetre / ONE_PIXEL_PER_UNIT, 2970 * dotsPerMetre / ONE_PIXEL_PER_UNIT,
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPuzzlePage(painter, state);
    return image;
}

// 0 for white, 1 for black, in between for colours and antialiased edges.
double ink(const QImage& image, int x, int y)
{
    const QColor colour = image.pixelColor(x, y);
    return 1.0 - (colour.red() + colour.green() + colour.blue()) / 765.0;
}

// The summed ink of a run of pixels: the width, in pixels, of the black
// lines that cross it.
double inkAlongRow(const QImage& image, int y, int fromX, int toX)
{
    double sum = 0;
    for (int x = fromX; x < toX; ++x) sum += ink(image, x, y);
    return sum;
}

double inkAlongColumn(const QImage& image, int x, int fromY, int toY)
{
    double sum = 0;
    for (int y = fromY; y < toY; ++y) sum += ink(image, x, y);
    return sum;
}

// The bounding box of the clearly inked pixels of a region (empty if none).
QRect inkedBox(const QImage& image, const QRect& region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (ink(image, x, y) > 0.3) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The colour of the darkest pixel of a region: the text's or the line's own.
QColor darkestColour(const QImage& image, const QRect& region)
{
    QPoint darkest = region.topLeft();
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (ink(image, x, y) > ink(image, darkest.x(), darkest.y())) darkest = QPoint(x, y);
        }
    }
    return image.pixelColor(darkest);
}

bool sameColour(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 16 && qAbs(actual.green() - expected.green()) <= 16 &&
           qAbs(actual.blue() - expected.blue()) <= 16;
}

QString describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString at(int row, QPoint offset)
{
    return QStringLiteral("row %1 at %2, %3: ").arg(row).arg(offset.x()).arg(offset.y());
}

// Frame corner of cell (x, y) in page units.
QPoint cellCorner(int x, int y)
{
    return QPoint(180 + 80 * (x - 1), 380 + 80 * (y - 1));
}

}  // namespace

using Points = QList<QPoint>;
Q_DECLARE_METATYPE(Points)

class PuzzlePageTest : public QObject {
    Q_OBJECT

private slots:
    void gridClueBoxesAndLegendStandWhereThePageSays_data();
    void gridClueBoxesAndLegendStandWhereThePageSays();
    void titleIsBlackAtTheTop();
    void undecidedCellsHaveTheHeavierFrame();
    void piecesTakeTheirShapeAndColour_data();
    void piecesTakeTheirShapeAndColour();
    void cluesUseTheirFontsAndPlaces();
    void legendRowsFollowTheFleet_data();
    void legendRowsFollowTheFleet();

private:
    QImage piecesPage_;
};

void PuzzlePageTest::gridClueBoxesAndLegendStandWhereThePageSays_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dotsPerMetre");
    QTest::newRow("default 10 x 10") << 10 << 10 << ONE_PIXEL_PER_UNIT;
    QTest::newRow("largest 20 x 20") << 20 << 20 << ONE_PIXEL_PER_UNIT;
    QTest::newRow("7 x 5 at half the resolution") << 7 << 5 << ONE_PIXEL_PER_UNIT / 2;
}

// Positions are physical: at half the resolution everything sits at half
// the pixel position, not fitted to the image.
void PuzzlePageTest::gridClueBoxesAndLegendStandWhereThePageSays()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dotsPerMetre);
    const double scale = double(dotsPerMetre) / ONE_PIXEL_PER_UNIT;
    const QImage page = renderPage(emptyPuzzle(width, height), dotsPerMetre);
    const auto px = [scale](int units) { return qRound(units * scale); };
    const int gridRight = 180 + 80 * width;
    const int gridBottom = 380 + 80 * height;

    // The grid's outer edges are the 0.2 mm frames of undecided cells,
    // running through its four corners.
    for (const QPoint corner : {QPoint(180, 380), QPoint(gridRight, 380), QPoint(180, gridBottom),
                                QPoint(gridRight, gridBottom)}) {
        // Black, or grey where a one-pixel line falls between two pixels.
        const QColor line = darkestColour(page, QRect(px(corner.x()) - 1, px(corner.y()) - 1, 3, 3));
        QVERIFY2(line.red() == line.green() && line.green() == line.blue() && line.red() < 140,
                 qPrintable(QStringLiteral("corner %1, %2: %3").arg(corner.x()).arg(corner.y()).arg(describe(line))));
        const int outward = corner.x() == 180 ? -5 : 5;
        QCOMPARE(ink(page, px(corner.x() + outward), px(corner.y() + (corner.y() == 380 ? -5 : 5))), 0.0);
    }
    const int midFirstRow = px(420);
    QVERIFY(qAbs(inkAlongRow(page, midFirstRow, px(170), px(190)) - 2 * scale) < 0.3);
    QVERIFY(qAbs(inkAlongRow(page, midFirstRow, px(gridRight - 10), px(gridRight + 10)) - 2 * scale) < 0.3);

    // Column clue boxes 2 mm below the grid, 8 mm high, thin-lined; the gap
    // between grid and boxes is empty.
    const int midFirstColumn = px(220);
    QCOMPARE(ink(page, midFirstColumn, px(gridBottom + 10)), 0.0);
    const double boxTop = inkAlongColumn(page, midFirstColumn, px(gridBottom + 10), px(gridBottom + 30));
    QVERIFY2(boxTop > 0.5 && boxTop < 1.3, qPrintable(QString::number(boxTop)));
    const double boxBottom = inkAlongColumn(page, midFirstColumn, px(gridBottom + 90), px(gridBottom + 110));
    QVERIFY2(boxBottom > 0.5 && boxBottom < 1.3, qPrintable(QString::number(boxBottom)));
    QVERIFY(inkAlongRow(page, px(gridBottom + 60), px(gridRight - 10), px(gridRight + 10)) > 0.5);
    QCOMPARE(inkAlongRow(page, px(gridBottom + 60), px(gridRight + 10), px(gridRight + 30)), 0.0);

    // Row clue boxes 2 mm right of the grid, level with the rows.
    QCOMPARE(ink(page, px(gridRight + 10), midFirstRow), 0.0);
    const double boxLeft = inkAlongRow(page, midFirstRow, px(gridRight + 10), px(gridRight + 30));
    QVERIFY2(boxLeft > 0.5 && boxLeft < 1.3, qPrintable(QString::number(boxLeft)));
    QVERIFY(inkAlongColumn(page, px(gridRight + 60), px(gridBottom - 10), px(gridBottom + 10)) > 0.5);

    // The submarine row of the legend, always there: a navy circle and its
    // count at 70 mm.
    const int submarineTop = 80 * height + 928;
    QVERIFY(sameColour(page.pixelColor(px(188 + 32), px(submarineTop + 32)), NAVY));
    QVERIFY(!inkedBox(page, QRect(px(700), px(submarineTop - 4), px(60), px(72))).isEmpty());
}

void PuzzlePageTest::titleIsBlackAtTheTop()
{
    const QImage page = renderPage(emptyPuzzle(10, 10));
    const QRect title = inkedBox(page, QRect(0, 0, 2100, 370));
    // From (20 mm, 15 mm), seven full-width characters of 8 mm.
    QVERIFY(title.left() >= 200 && title.top() >= 150 && title.bottom() < 240);
    QVERIFY(title.right() > 700);
    QVERIFY(sameColour(darkestColour(page, title), Qt::black));
}

// Across the grid's left edge, away from any piece: an undecided cell's frame
// is 0.2 mm (two pixels of ink), a filled cell's the thinnest line.
void PuzzlePageTest::undecidedCellsHaveTheHeavierFrame()
{
    PuzzleState state = emptyPuzzle(10, 10);
    state.cells[1][2] = {PIECE_SEA, 1};
    state.cells[1][3] = {PIECE_SINGLE, 0};
    const QImage page = renderPage(state);
    const auto frameInk = [&page](int row) { return inkAlongRow(page, cellCorner(1, row).y() + 10, 172, 186); };
    QVERIFY(qAbs(frameInk(1) - 2.0) < 0.3);
    QVERIFY2(frameInk(2) > 0.5 && frameInk(2) < 1.3, qPrintable(QString::number(frameInk(2))));
    QVERIFY2(frameInk(3) > 0.5 && frameInk(3) < 1.3, qPrintable(QString::number(frameInk(3))));
}

void PuzzlePageTest::piecesTakeTheirShapeAndColour_data()
{
    // One page holds every piece twice: given in row 2, the player's in row 4.
    const Piece pieces[] = {PIECE_SINGLE, PIECE_TOP,    PIECE_BOTTOM, PIECE_LEFT,
                          PIECE_RIGHT,  PIECE_MIDDLE, PIECE_SEA,    PIECE_SHIP};
    PuzzleState state = emptyPuzzle(10, 10);
    for (int i = 0; i < 8; ++i) {
        state.cells[i + 1][2] = {pieces[i], 1};
        state.cells[i + 1][4] = {pieces[i], 0};
    }
    piecesPage_ = renderPage(state);

    QTest::addColumn<int>("column");
    QTest::addColumn<Points>("coloured");  // offsets from the cell's frame corner
    QTest::addColumn<Points>("blank");
    // The piece square runs from 8 to 72; the corners 12 from the square's
    // edges lie outside any circle.
    QTest::newRow("one-cell ship: circle") << 1 << Points{{40, 40}, {40, 12}} << Points{{12, 12}, {68, 68}};
    QTest::newRow("top end: curved on top") << 2 << Points{{40, 12}, {12, 68}, {68, 68}} << Points{{12, 12}, {68, 12}};
    QTest::newRow("bottom end: curved below") << 3 << Points{{12, 12}, {68, 12}, {40, 68}} << Points{{12, 68}, {68, 68}};
    QTest::newRow("left end: curved on the left") << 4 << Points{{12, 40}, {68, 12}, {68, 68}} << Points{{12, 12}, {12, 68}};
    QTest::newRow("right end: curved on the right") << 5 << Points{{68, 40}, {12, 12}, {12, 68}} << Points{{68, 12}, {68, 68}};
    QTest::newRow("middle: the whole square") << 6 << Points{{10, 10}, {69, 69}} << Points{{5, 5}, {75, 75}};
    // Crests at 1.8 mm, 3.8 mm and 5.8 mm under the frame's top, troughs 1 mm
    // lower, the wave from 0.4 mm to 7.6 mm across.
    QTest::newRow("sea: three waves")
        << 7 << Points{{16, 17}, {40, 27}, {64, 17}, {16, 37}, {40, 47}, {16, 57}, {40, 67}, {64, 57}}
        << Points{{16, 27}, {40, 17}, {40, 40}, {1, 22}, {78, 22}, {40, 75}};
    QTest::newRow("ship of unknown shape: small square") << 8 << Points{{40, 40}, {22, 22}, {58, 58}}
                                                        << Points{{16, 16}, {64, 64}};
}

void PuzzlePageTest::piecesTakeTheirShapeAndColour()
{
    QFETCH(int, column);
    QFETCH(Points, coloured);
    QFETCH(Points, blank);
    for (const auto& [row, colour] : {std::pair{2, NAVY}, std::pair{4, GREEN}}) {
        const QPoint corner = cellCorner(column, row);
        for (const QPoint offset : coloured) {
            const QColor actual = piecesPage_.pixelColor(corner + offset);
            QVERIFY2(sameColour(actual, colour), qPrintable(at(row, offset) + describe(actual)));
        }
        for (const QPoint offset : blank) {
            QVERIFY2(ink(piecesPage_, corner.x() + offset.x(), corner.y() + offset.y()) == 0.0, qPrintable(at(row, offset)));
        }
    }
}

// One digit in the 7.2 mm font from 1.5 mm into the box; two digits in the
// 6 mm font from 0.5 mm and 3.5 mm; no number, no ink.
void PuzzlePageTest::cluesUseTheirFontsAndPlaces()
{
    PuzzleState state = emptyPuzzle(10, 10);
    state.colClue[1] = 1;
    state.colClue[2] = 11;
    state.colClue[3] = 0;
    state.colClue[4] = NO_CLUE;
    state.rowClue[2] = 15;
    const QImage page = renderPage(state);
    const auto columnBox = [](int x) { return QRect(180 + 80 * (x - 1) + 2, 1202, 77, 77); };

    const QRect one = inkedBox(page, columnBox(1));
    const QRect eleven = inkedBox(page, columnBox(2));
    QVERIFY(!one.isEmpty() && !eleven.isEmpty());
    QVERIFY2(one.left() >= 180 + 15, qPrintable(QString::number(one.left())));
    const QRect tens = inkedBox(page, QRect(260 + 2, 1202, 33, 77));
    const QRect units = inkedBox(page, QRect(260 + 35, 1202, 44, 77));
    QVERIFY(!tens.isEmpty() && !units.isEmpty() && tens.left() >= 260 + 5 && tens.right() < 260 + 35);
    // The same digit, 60 against 72 units high.
    const double ratio = double(units.height()) / one.height();
    QVERIFY2(qAbs(ratio - 60.0 / 72.0) < 0.05, qPrintable(QString::number(ratio)));
    QVERIFY(sameColour(darkestColour(page, one), NAVY));

    QVERIFY2(inkedBox(page, columnBox(3)).left() >= 340 + 15, "clue 0 is one digit in the larger font");
    QVERIFY(inkedBox(page, columnBox(4)).isEmpty());
    const QRect fifteen = inkedBox(page, QRect(1002, 462, 77, 77));
    QVERIFY(!fifteen.isEmpty() && fifteen.left() < 1000 + 15);
}

void PuzzlePageTest::legendRowsFollowTheFleet_data()
{
    QTest::addColumn<QList<int>>("fleet");       // submarines first
    QTest::addColumn<QList<bool>>("rowShown");   // submarine row first
    QTest::newRow("no carriers") << QList<int>{4, 3, 2, 1, 0} << QList<bool>{true, true, true, true, false};
    QTest::newRow("a gap below a cruiser") << QList<int>{3, 0, 1, 0, 0} << QList<bool>{true, true, true, false, false};
    QTest::newRow("empty fleet") << QList<int>{0, 0, 0, 0, 0} << QList<bool>{true, false, false, false, false};
    QTest::newRow("one carrier only") << QList<int>{0, 0, 0, 0, 1} << QList<bool>{true, true, true, true, true};
    QTest::newRow("two-digit count") << QList<int>{10, 0, 0, 0, 0} << QList<bool>{true, false, false, false, false};
}

void PuzzlePageTest::legendRowsFollowTheFleet()
{
    QFETCH(QList<int>, fleet);
    QFETCH(QList<bool>, rowShown);
    PuzzleState state = emptyPuzzle(8, 6);
    for (int k = 0; k < FLEET_KINDS; ++k) state.fleet[k].count = fleet[k];
    const QImage page = renderPage(state);

    for (int k = 0; k < FLEET_KINDS; ++k) {
        const int top = 80 * 6 + 608 + 80 * (4 - k);
        const QString where = QStringLiteral("row of length %1").arg(k + 1);
        if (!rowShown[k]) {
            QVERIFY2(inkedBox(page, QRect(150, top - 8, 700, 80)).isEmpty(), qPrintable(where));
            continue;
        }
        // k + 1 pieces 8 mm apart, ends rounded outwards, middles square.
        for (int j = 0; j <= k; ++j) {
            const QPoint square(188 + 80 * j, top);
            QVERIFY2(sameColour(page.pixelColor(square + QPoint(32, 32)), NAVY), qPrintable(where));
            QVERIFY2(ink(page, square.x() + 72, square.y() + 32) == 0.0, qPrintable(where));
            const bool roundedLeft = j == 0;
            const bool roundedRight = j == k;
            QCOMPARE(ink(page, square.x() + 4, square.y() + 4) == 0.0, roundedLeft);
            QCOMPARE(ink(page, square.x() + 60, square.y() + 60) == 0.0, roundedRight);
        }
        QVERIFY2(ink(page, 188 + 80 * (k + 1) + 32, top + 32) == 0.0, qPrintable(where));
        const QRect units = inkedBox(page, QRect(700, top - 4, 50, 72));
        const QRect tens = inkedBox(page, QRect(640, top - 4, 60, 72));
        QVERIFY2(!units.isEmpty() && sameColour(darkestColour(page, units), NAVY), qPrintable(where));
        QCOMPARE(!tens.isEmpty(), fleet[k] > 9);
    }
}

QTEST_MAIN(PuzzlePageTest)
#include "puzzle_page_test.moc"
