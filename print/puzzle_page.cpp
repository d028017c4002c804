#include "print/puzzle_page.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

#include <algorithm>

#include "model/puzzle_state.h"

namespace {

// Every position is (x, d) in page units (0.1 mm) from the top-left corner
// of the printable area, d downward.
constexpr int GRID_LEFT = 180;
constexpr int GRID_TOP = 380;
constexpr int CELL_SIZE = 80;
constexpr int PIECE_INSET = 8;  // a piece fills the 64 x 64 square inside its cell
constexpr int PIECE_SIZE = 64;
constexpr int CLUE_GAP = 20;  // the clue boxes stand 2 mm off the grid

constexpr int TITLE_HEIGHT = 80;
constexpr int DIGIT_HEIGHT = 72;            // one-digit clues and the fleet counts
constexpr int TWO_DIGIT_CLUE_HEIGHT = 60;

constexpr int LEGEND_LEFT = 188;
constexpr int LEGEND_GAP = 228;  // the carrier row's top stands 22.8 mm below the grid
constexpr int COUNT_TENS_X = 650;
constexpr int COUNT_UNITS_X = 700;

const QColor BLACK(0, 0, 0);
const QColor NAVY(0, 0, 128);   // the composed puzzle
const QColor GREEN(0, 128, 0);  // the player's and the solver's cells
constexpr qreal FRAME_PEN_WIDTH = 2;

// Round caps and joins, as the printer's own solid pens draw.
QPen solidPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Width 0: the thinnest line the device can draw, whatever its resolution.
QPen thinPen()
{
    return solidPen(BLACK, 0);
}

QString pageFontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
        for (const QString& preferred : {QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"),
                                         QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")}) {
            if (installed.contains(preferred)) return preferred;
        }
        for (const QString& face : installed) {
            if (face.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive) || face.contains(QStringLiteral("明朝"))) {
                return face;
            }
        }
        return QString();  // no mincho face at all: the default serif face
    }();
    return family;
}

// The height is the em height, which is exactly the character cell of
// ＭＳ 明朝, so a substitute face prints its digits at the same size.
QFont pageFont(int height)
{
    QFont font(pageFontFamily());
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(height);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    return font;
}

// Places a text by the top-left corner of its first character cell.
void drawTextAt(QPainter& painter, const QFont& font, const QColor& colour, QPointF topLeft, const QString& text)
{
    painter.setFont(font);
    painter.setPen(colour);
    const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), text);
}

// An elliptic arc given by its box and two points: it runs counterclockwise
// as seen on the page from the ray through `from` to the ray through `to`.
void drawArcBetweenRays(QPainter& painter, const QRectF& box, QPointF from, QPointF to)
{
    // The painter's angles are parametric on the ellipse; turn each ray
    // into the parameter of the point where it meets the ellipse.
    const auto parameterDegrees = [&box](QPointF point) {
        const QPointF offset = point - box.center();
        return qRadiansToDegrees(qAtan2(-offset.y() / box.height(), offset.x() / box.width()));
    };
    const qreal start = parameterDegrees(from);
    qreal span = parameterDegrees(to) - start;
    if (span <= 0) span += 360;
    painter.drawArc(box, qRound(start * 16), qRound(span * 16));
}

// Sea: three waves, one under the other, each a hump, a dip and a hump.
void drawWaves(QPainter& painter, QPointF frameCorner)
{
    painter.setBrush(Qt::NoBrush);
    for (const int r : {0, 20, 40}) {
        const QPointF origin = frameCorner + QPointF(0, r);
        const QRectF firstHump(origin + QPointF(-1, 18), QSizeF(34, 32));
        const QRectF dip(origin + QPointF(23, -4), QSizeF(34, 32));
        const QRectF secondHump(origin + QPointF(47, 18), QSizeF(34, 32));
        for (const QRectF& hump : {firstHump, secondHump}) {
            drawArcBetweenRays(painter, hump, hump.topRight(), hump.topLeft());
        }
        drawArcBetweenRays(painter, dip, dip.bottomLeft(), dip.bottomRight());
    }
}

// A ship piece in its 64 x 64 square: circle and half square merge into one
// solid figure, since outline and fill have the same colour.
void drawTitle(QPainter& painter)
{
    drawTextAt(painter, pageFont(TITLE_HEIGHT), BLACK, QPointF(200, 150), QStringLiteral("簡易タヴロリン"));
}

void drawCell(QPainter& painter, const Cell& cell, QPointF frameCorner)
{
    const QRectF frame(frameCorner, QSizeF(CELL_SIZE, CELL_SIZE));
    painter.setBrush(Qt::NoBrush);
    if (cell.piece == PIECE_UNDECIDED) {
        // An undecided cell is framed heavier than a filled one.
        painter.setPen(solidPen(BLACK, FRAME_PEN_WIDTH));
        painter.drawRect(frame);
        return;
    }
    const bool filled = cell.piece == PIECE_SHIP || isPalettePiece(cell.piece);
    if (!filled) return;
    painter.setPen(thinPen());
    painter.drawRect(frame);

    const QColor colour = cell.given == 1 ? NAVY : GREEN;
    painter.setPen(solidPen(colour, FRAME_PEN_WIDTH));
    painter.setBrush(colour);
    if (cell.piece == PIECE_SEA) {
        drawWaves(painter, frameCorner);
    } else if (cell.piece == PIECE_SHIP) {
        // A ship cell whose shape is not settled: a small solid square, the
        // text picture's ■, apart from the full square of a middle.
        painter.drawRect(frame.adjusted(20, 20, -20, -20));
    } else {
        const QRectF inner = frame.adjusted(PIECE_INSET, PIECE_INSET, -PIECE_INSET, -PIECE_INSET);
        drawShipPiece(painter, cell.piece, inner);
    }
}

// A clue box with its number: one digit large, two digits smaller and side
// by side; a line without a number gets an empty box.
void drawClueBox(QPainter& painter, QPointF corner, int clue)
{
    painter.setPen(thinPen());
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(corner, QSizeF(CELL_SIZE, CELL_SIZE)));
    if (clue < 10) {
        drawTextAt(painter, pageFont(DIGIT_HEIGHT), NAVY, corner + QPointF(15, 5), QString::number(clue));
    } else if (clue <= 15) {
        const QFont font = pageFont(TWO_DIGIT_CLUE_HEIGHT);
        drawTextAt(painter, font, NAVY, corner + QPointF(5, 10), QString::number(clue / 10));
        drawTextAt(painter, font, NAVY, corner + QPointF(35, 10), QString::number(clue % 10));
    }
}

void drawBoard(QPainter& painter, const PuzzleState& state)
{
    const int width = state.boardWidth;
    const int height = state.boardHeight;
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            const QPointF frameCorner(GRID_LEFT + CELL_SIZE * (x - 1), GRID_TOP + CELL_SIZE * (y - 1));
            drawCell(painter, state.cells[x][y], frameCorner);
        }
    }
    const int gridRight = GRID_LEFT + CELL_SIZE * width;
    const int gridBottom = GRID_TOP + CELL_SIZE * height;
    for (int x = 1; x <= width; ++x) {
        drawClueBox(painter, QPointF(GRID_LEFT + CELL_SIZE * (x - 1), gridBottom + CLUE_GAP), state.colClue[x]);
    }
    for (int y = 1; y <= height; ++y) {
        drawClueBox(painter, QPointF(gridRight + CLUE_GAP, GRID_TOP + CELL_SIZE * (y - 1)), state.rowClue[y]);
    }
}

// A length's row is shown while the fleet has a ship of that length or a
// longer one; the submarine row always is.
bool legendRowShown(const PuzzleState& state, int kind)
{
    int ships = 0;
    for (int k = kind; k < FLEET_KINDS; ++k) ships += state.fleet[k].count;
    return kind == 0 || ships > 0;
}

// One row per ship length, longest at the top; a row not shown leaves its
// place empty.
void drawFleetLegend(QPainter& painter, const PuzzleState& state)
{
    const QFont font = pageFont(DIGIT_HEIGHT);
    const int carrierRowTop = GRID_TOP + CELL_SIZE * state.boardHeight + LEGEND_GAP;
    for (int kind = FLEET_KINDS - 1; kind >= 0; --kind) {
        if (!legendRowShown(state, kind)) continue;
        const int top = carrierRowTop + CELL_SIZE * (FLEET_KINDS - 1 - kind);
        painter.setPen(solidPen(NAVY, FRAME_PEN_WIDTH));
        painter.setBrush(NAVY);
        for (int j = 0; j <= kind; ++j) {
            drawShipPiece(painter, shipPieceAt(j, kind + 1, true), QRectF(LEGEND_LEFT + CELL_SIZE * j, top, PIECE_SIZE, PIECE_SIZE));
        }
        const int count = state.fleet[kind].count;
        if (count > 9) {
            drawTextAt(painter, font, NAVY, QPointF(COUNT_TENS_X, top - 4), QString::number(count / 10));
        }
        drawTextAt(painter, font, NAVY, QPointF(COUNT_UNITS_X, top - 4), QString::number(count % 10));
    }
}

}  // namespace

void drawShipPiece(QPainter& painter, int piece, const QRectF& square)
{
    const qreal half = square.width() / 2;
    const QRectF lowerHalf(square.left(), square.top() + half, square.width(), half);
    const QRectF upperHalf(square.left(), square.top(), square.width(), half);
    const QRectF rightHalf(square.left() + half, square.top(), half, square.height());
    const QRectF leftHalf(square.left(), square.top(), half, square.height());
    switch (piece) {
    case PIECE_MIDDLE: painter.drawRect(square); return;
    case PIECE_SINGLE: painter.drawEllipse(square); return;
    case PIECE_TOP: painter.drawRect(lowerHalf); break;
    case PIECE_BOTTOM: painter.drawRect(upperHalf); break;
    case PIECE_LEFT: painter.drawRect(rightHalf); break;
    case PIECE_RIGHT: painter.drawRect(leftHalf); break;
    default: return;
    }
    painter.drawEllipse(square);
}

void drawPuzzlePage(QPainter& painter, const PuzzleState& state)
{
    painter.save();
    const QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / PAGE_UNITS_PER_INCH, device->logicalDpiY() / PAGE_UNITS_PER_INCH);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    drawTitle(painter);
    drawPuzzleFigure(painter, state, true);

    painter.restore();
}

void drawPuzzleFigure(QPainter& painter, const PuzzleState& state, bool withFleet)
{
    drawBoard(painter, state);
    if (withFleet) drawFleetLegend(painter, state);
}

QRectF puzzleFigureBounds(const PuzzleState& state, bool withFleet)
{
    const int right = GRID_LEFT + CELL_SIZE * (state.boardWidth + 1) + CLUE_GAP;
    const int cluesBottom = GRID_TOP + CELL_SIZE * (state.boardHeight + 1) + CLUE_GAP;
    // The legend's counts end one digit right of their place; its rows
    // hold the carrier down to the submarine.
    const int legendRight = COUNT_UNITS_X + DIGIT_HEIGHT;
    const int legendBottom = GRID_TOP + CELL_SIZE * state.boardHeight + LEGEND_GAP + CELL_SIZE * FLEET_KINDS;
    return QRectF(QPointF(GRID_LEFT, GRID_TOP),
                  QPointF(withFleet ? std::max(right, legendRight) : right, withFleet ? legendBottom : cluesBottom));
}
