// Draws the program's pictures into a folder: the sprite sheet
// (sprites.png), the two pictures of the rules dialog (rules_correct.png,
// rules_wrong.png) and the program icon at the desktop's sizes
// (hicolor/NxN/apps/tavrolin.png; the window uses the 32-pixel one), each
// with the standard 16-colour palette. Run it again after changing the art:
//   tavrolin-draw-art res/
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "view/sprite_layout.h"

namespace {

QColor colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Pixel art: no smoothing, so every pixel keeps a palette colour.
QFont artFont(const char* family, int pixels, bool bold, bool italic = false)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void fill(QPainter& painter, const QRect& rect, Rgb rgb) { painter.fillRect(rect, colour(rgb)); }

void solid(QPainter& painter, Rgb rgb)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(rgb));
}

// A ship piece in a square: a disc, a bar rounded at one end, a square, or
// three wavy lines for sea. `piece` is a piece code 21 to 27.
void drawPiece(QPainter& painter, int piece, const QRectF& box, Rgb rgb)
{
    const qreal half = box.width() / 2;
    QPainterPath path;
    switch (piece) {
    case PIECE_SINGLE: path.addEllipse(box); break;
    case PIECE_TOP:
        path.addEllipse(box);
        path.addRect(box.adjusted(0, half, 0, 0));
        break;
    case PIECE_BOTTOM:
        path.addEllipse(box);
        path.addRect(box.adjusted(0, 0, 0, -half));
        break;
    case PIECE_LEFT:
        path.addEllipse(box);
        path.addRect(box.adjusted(half, 0, 0, 0));
        break;
    case PIECE_RIGHT:
        path.addEllipse(box);
        path.addRect(box.adjusted(0, 0, -half, 0));
        break;
    case PIECE_MIDDLE: path.addRect(box); break;
    case PIECE_SEA: {
        painter.setPen(QPen(colour(rgb), 1));
        painter.setBrush(Qt::NoBrush);
        for (int line = 0; line < 3; ++line) {
            const qreal middle = box.top() + box.height() * (line + 1) / 4;
            QPolygonF wave;
            for (int step = 0; step <= box.width(); ++step) {
                // Two crests and a trough between them across the square.
                wave << QPointF(box.left() + step, middle - 2 * std::cos(2 * M_PI * step / box.width()));
            }
            painter.drawPolyline(wave);
        }
        return;
    }
    default: return;
    }
    path.setFillRule(Qt::WindingFill);
    solid(painter, rgb);
    painter.drawPath(path.simplified());
}

// A bold italic numeral filling a block's interior, with a grey shadow.
void drawNumeral(QPainter& painter, int value, const QRect& interior, Rgb rgb)
{
    const QString text = QString::number(value);
    QFont font = artFont("DejaVu Sans", 19, true, true);
    if (text.size() > 1) font.setStretch(QFont::Condensed);
    painter.setFont(font);
    painter.setPen(colour(GREY));
    painter.drawText(interior.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(colour(rgb));
    painter.drawText(interior, Qt::AlignCenter, text);
}

QRect interiorOf(const ScreenRect& block) { return QRect(block.x + 1, block.y + 1, 23, 23); }

void drawGrid(QPainter& painter)
{
    const int span = CELL_PITCH * GRID_BLOCKS;
    fill(painter, QRect(0, 0, span + 1, span + 1), BLACK);
    for (int column = 0; column < GRID_BLOCKS; ++column) {
        for (int row = 0; row < GRID_BLOCKS; ++row) {
            const QRect interior = interiorOf(spriteBlock(column, row));
            const bool redOnYellow = column >= SHEET_RED_PIECES && column <= SHEET_RED_NUMERALS + 1;
            Rgb background = redOnYellow ? YELLOW : WHITE;
            if (column == SHEET_EXTRAS && row == EXTRA_SILVER) background = SILVER;
            if (column == SHEET_EXTRAS && row >= EXTRA_FLEET_SINGLE && row <= EXTRA_FLEET_MIDDLE) background = TEAL;
            fill(painter, interior, background);
        }
    }
    // Piece columns: blue, green and the chosen red on yellow.
    const std::pair<int, Rgb> pieceColumns[] = {
        {SHEET_BLUE_PIECES, BLUE}, {SHEET_GREEN_PIECES, GREEN}, {SHEET_RED_PIECES, RED}};
    for (const auto& [column, rgb] : pieceColumns) {
        for (int piece = PIECE_SINGLE; piece <= PIECE_SEA; ++piece) {
            const ScreenRect block = spriteBlock(column, piece - PIECE_SINGLE);
            drawPiece(painter, piece, QRectF(block.x + 3, block.y + 3, 19, 19), rgb);
        }
    }
    for (int value = 0; value <= 15; ++value) {
        drawNumeral(painter, value, interiorOf(spriteBlock(SHEET_BLUE_NUMERALS + value / 8, value % 8)), BLUE);
        drawNumeral(painter, value, interiorOf(spriteBlock(SHEET_RED_NUMERALS + value / 8, value % 8)), RED);
    }
    // Fleet shapes: they join into one ship when laid 21 pixels apart.
    const auto shapeBox = [](int row) {
        const ScreenRect inner = spriteBlock(SHEET_EXTRAS, row, BLOCK_INTERIOR);
        return QRectF(inner.x, inner.y + 3, FLEET_SHAPE_SIZE, FLEET_SHAPE_SIZE - 6);
    };
    solid(painter, CYAN);
    const QRectF single = shapeBox(EXTRA_FLEET_SINGLE);
    painter.drawEllipse(single.adjusted(3, 0, -3, 0));
    QRectF left = shapeBox(EXTRA_FLEET_LEFT).adjusted(3, 0, 0, 0);
    painter.drawEllipse(QRectF(left.left(), left.top(), left.height(), left.height()));
    painter.drawRect(left.adjusted(left.height() / 2, 0, 0, 0));
    QRectF right = shapeBox(EXTRA_FLEET_RIGHT).adjusted(0, 0, -3, 0);
    painter.drawEllipse(QRectF(right.right() - right.height(), right.top(), right.height(), right.height()));
    painter.drawRect(right.adjusted(0, 0, -right.height() / 2, 0));
    painter.drawRect(shapeBox(EXTRA_FLEET_MIDDLE));
}

struct ButtonLook {
    const char* large;
    const char* small;  // in smaller characters after the large word
    Rgb body;
    Rgb caption;
    Rgb shade;
};

void drawButton(QPainter& painter, const ScreenRect& image, const ButtonLook& look)
{
    const QRectF pill(image.x + 2, image.y + 2, image.width - 5, image.height - 5);
    const qreal radius = pill.height() / 2;
    solid(painter, WHITE);
    painter.drawRoundedRect(pill, radius, radius);
    solid(painter, look.shade);
    painter.drawRoundedRect(pill.translated(2, 2), radius, radius);
    solid(painter, look.body);
    painter.drawRoundedRect(pill.adjusted(1, 1, 1, 1), radius - 1, radius - 1);

    const QFont largeFont = artFont("IPAGothic", 15, true);
    const QFont smallFont = artFont("IPAGothic", 11, true);
    const QString large = QString::fromUtf8(look.large);
    const QString small = QString::fromUtf8(look.small);
    const int width = QFontMetrics(largeFont).horizontalAdvance(large) + QFontMetrics(smallFont).horizontalAdvance(small);
    const int baseline = image.y + 23;
    int x = image.x + 1 + (image.width - width) / 2;
    painter.setPen(colour(look.caption));
    painter.setFont(largeFont);
    painter.drawText(x, baseline, large);
    x += QFontMetrics(largeFont).horizontalAdvance(large);
    painter.setFont(smallFont);
    painter.drawText(x, baseline, small);
}

void drawQuestionMark(QPainter& painter, int x, int y)
{
    painter.setFont(artFont("DejaVu Sans", 17, true));
    painter.setPen(colour(YELLOW));
    painter.drawText(QRect(x, y, 14, 22), Qt::AlignCenter, QStringLiteral("?"));
}

void drawPencil(QPainter& painter, int x, int y)
{
    // A red pencil pointing down to the left: shaft, wooden tip, lead.
    solid(painter, RED);
    painter.drawPolygon(QPolygon({QPoint(x + 9, y + 3), QPoint(x + 13, y + 7), QPoint(x + 5, y + 15), QPoint(x + 1, y + 11)}));
    solid(painter, YELLOW);
    painter.drawPolygon(QPolygon({QPoint(x + 1, y + 11), QPoint(x + 5, y + 15), QPoint(x, y + 17)}));
    fill(painter, QRect(x, y + 16, 2, 2), BLACK);
}

void drawLabel(QPainter& painter, const ScreenRect& label, const char* text, bool solving)
{
    fill(painter, QRect(label.x, label.y - 1, label.width, 1), BLACK);
    fill(painter, QRect(label.x, label.bottom(), label.width, 1), BLACK);
    if (solving) {
        drawPencil(painter, label.x + 6, label.y + 2);
    } else {
        drawQuestionMark(painter, label.x + 5, label.y);
    }
    painter.setFont(artFont("IPAGothic", 15, true));
    painter.setPen(colour(WHITE));
    painter.drawText(QRect(label.x + 22, label.y, label.width - 24, label.height), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromUtf8(text));
}

QImage drawSpriteSheet()
{
    QImage sheet(SHEET_WIDTH, SHEET_HEIGHT, QImage::Format_RGB32);
    sheet.fill(colour(TEAL));
    QPainter painter(&sheet);
    drawGrid(painter);

    painter.setFont(artFont("IPAPGothic", 19, true));
    painter.setPen(colour(WHITE));
    const QRect title(SHEET_TITLE.x, SHEET_TITLE.y, SHEET_TITLE.width, SHEET_TITLE.height);
    painter.drawText(title, Qt::AlignCenter, QStringLiteral("簡易タヴロリン"));

    const ButtonLook looks[BUTTON_IMAGES] = {
        {"解答", "モードへ", BLUE, WHITE, NAVY},    {"作成", "モードへ", BLUE, WHITE, NAVY},
        {"最初に戻る", "", LIME, RED, GREEN},        {"全クリア", "", RED, WHITE, MAROON},
        {"1つ戻る", "", LIME, BLACK, GREEN},        {"自動解答", "", YELLOW, BLUE, OLIVE},
    };
    const int buttonsBottom = buttonImage(BUTTON_AUTO_SOLVE).bottom();
    fill(painter, QRect(192, 0, 1, SHEET_SOLVE_LABEL.bottom() + 1), BLACK);
    fill(painter, QRect(294, 0, 1, buttonsBottom), BLACK);
    for (int button = 0; button < BUTTON_IMAGES; ++button) {
        drawButton(painter, buttonImage(static_cast<ButtonImage>(button)), looks[button]);
    }
    drawLabel(painter, SHEET_CREATE_LABEL, "作成モード", false);
    drawLabel(painter, SHEET_SOLVE_LABEL, "解答モード", true);
    return sheet;
}

// Grid lines `line` pixels wide of an n x n board of `size` pixels: line i
// starts at round(i * (size - line) / n), so every edge falls on a pixel.
int gridLine(int index, int size, int cells, int line) { return (index * (size - line) + cells / 2) / cells; }

QRectF gridCellBox(int column, int row, int size, int cells, QPoint origin, int inset, int line = 1)
{
    const int left = origin.x() + gridLine(column, size, cells, line) + line;
    const int top = origin.y() + gridLine(row, size, cells, line) + line;
    const int right = origin.x() + gridLine(column + 1, size, cells, line);
    const int bottom = origin.y() + gridLine(row + 1, size, cells, line);
    return QRectF(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset);
}

void drawGridLines(QPainter& painter, QPoint origin, int size, int cells, int line = 1)
{
    fill(painter, QRect(origin, QSize(size, size)), WHITE);
    for (int i = 0; i <= cells; ++i) {
        const int at = gridLine(i, size, cells, line);
        fill(painter, QRect(origin.x() + at, origin.y(), line, size), BLACK);
        fill(painter, QRect(origin.x(), origin.y() + at, size, line), BLACK);
    }
}

// A piece in a cell too small for curves: the cell filled, with the corner
// pixels of the piece's rounded side left white where the cell is at least
// three pixels both ways (a narrower cell would keep too little).
void drawPixelPiece(QPainter& painter, int piece, const QRect& cell, Rgb rgb)
{
    enum Corner { TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 8 };
    const int rounded[] = {TOP_LEFT | TOP_RIGHT | BOTTOM_LEFT | BOTTOM_RIGHT,  // single
                           TOP_LEFT | TOP_RIGHT,     BOTTOM_LEFT | BOTTOM_RIGHT,  // top, bottom end
                           TOP_LEFT | BOTTOM_LEFT,   TOP_RIGHT | BOTTOM_RIGHT,    // left, right end
                           0};                                                    // middle
    fill(painter, cell, rgb);
    const int corners = cell.width() >= 3 && cell.height() >= 3 ? rounded[piece - PIECE_SINGLE] : 0;
    if (corners & TOP_LEFT) fill(painter, QRect(cell.topLeft(), QSize(1, 1)), WHITE);
    if (corners & TOP_RIGHT) fill(painter, QRect(cell.topRight(), QSize(1, 1)), WHITE);
    if (corners & BOTTOM_LEFT) fill(painter, QRect(cell.bottomLeft(), QSize(1, 1)), WHITE);
    if (corners & BOTTOM_RIGHT) fill(painter, QRect(cell.bottomRight(), QSize(1, 1)), WHITE);
}

// The program icon, `size` pixels square: the 32-pixel design with lines
// one pixel wide for every 32 pixels of size (rounded) and the pieces one
// pixel in from their cells for every 32, so that every size stays sharp.
// Below 32 pixels a cell has no room for curves or a margin: its piece is
// drawn pixel by pixel.
QImage drawIcon(int size)
{
    constexpr int CELLS = 4;
    const int line = std::max(1, (size + 16) / 32);
    const int inset = size / 32;
    QImage icon(size, size, QImage::Format_RGB32);
    QPainter painter(&icon);
    drawGridLines(painter, QPoint(0, 0), size, CELLS, line);
    struct Placed {
        int column, row, piece;
    };
    const Placed pieces[] = {{1, 0, PIECE_LEFT}, {2, 0, PIECE_MIDDLE}, {3, 0, PIECE_RIGHT},
                             {1, 2, PIECE_SINGLE}, {3, 3, PIECE_TOP}};
    for (const Placed& placed : pieces) {
        const QRectF box = gridCellBox(placed.column, placed.row, size, CELLS, {0, 0}, inset, line);
        if (inset == 0) {
            drawPixelPiece(painter, placed.piece, box.toRect(), BLUE);
        } else {
            drawPiece(painter, placed.piece, box, BLUE);
        }
    }
    return icon;
}

// Digits of three by five pixels, for the little pictures' numbers.
void drawTinyDigit(QPainter& painter, int digit, int x, int y, Rgb rgb)
{
    static const char* const GLYPHS[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                           "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                           "111101111101111", "111101111001111"};
    for (int i = 0; i < 15; ++i) {
        if (GLYPHS[digit][i] == '1') fill(painter, QRect(x + i % 3, y + i / 3, 1, 1), rgb);
    }
}

struct RulesShip {
    int column, row, piece;  // 0-based cell of the 4 x 4 example
};

QImage drawRulesPicture(const std::vector<RulesShip>& ships, bool correct)
{
    constexpr int CELLS = 4;
    constexpr int GRID = 37;  // 4 cells of 8 pixels and their 5 lines
    const QPoint origin(14, 2);
    QImage picture(59, 57, QImage::Format_RGB32);
    picture.fill(colour(SILVER));
    QPainter painter(&picture);
    drawGridLines(painter, origin, GRID, CELLS);
    for (const RulesShip& ship : ships) {
        drawPiece(painter, ship.piece, gridCellBox(ship.column, ship.row, GRID, CELLS, origin, 1), GREEN);
    }
    const int columnNumbers[CELLS] = {1, 2, 1, 2};
    const int rowNumbers[CELLS] = {3, 0, 1, 2};
    for (int i = 0; i < CELLS; ++i) {
        drawTinyDigit(painter, columnNumbers[i], origin.x() + gridLine(i, GRID, CELLS, 1) + 3, origin.y() + GRID + 2, BLUE);
        drawTinyDigit(painter, rowNumbers[i], origin.x() + GRID + 3, origin.y() + gridLine(i, GRID, CELLS, 1) + 2, BLUE);
    }
    // The fleet: two destroyers and two submarines.
    drawPiece(painter, PIECE_LEFT, QRectF(1, 5, 6, 6), BLUE);
    drawPiece(painter, PIECE_RIGHT, QRectF(7, 5, 6, 6), BLUE);
    drawTinyDigit(painter, 2, 5, 13, BLUE);
    drawPiece(painter, PIECE_SINGLE, QRectF(4, 22, 6, 6), BLUE);
    drawTinyDigit(painter, 2, 5, 30, BLUE);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(RED), 1));
    const QRect mark(origin.x() + GRID / 2 - 4, 48, 8, 8);
    if (correct) {
        painter.drawEllipse(mark.adjusted(0, 0, -1, -1));
    } else {
        painter.drawLine(mark.topLeft(), mark.bottomRight() - QPoint(1, 1));
        painter.drawLine(mark.topRight() - QPoint(1, 0), mark.bottomLeft() - QPoint(0, 1));
        // The arrow between the two ships that touch at a corner.
        const QPointF from = gridCellBox(2, 3, GRID, CELLS, origin, 0).center();
        const QPointF to = gridCellBox(3, 2, GRID, CELLS, origin, 0).center();
        painter.setPen(QPen(colour(RED), 1));
        painter.drawLine(from, to);
        const QPointF heads[2][3] = {{from, from + QPointF(0, -3), from + QPointF(3, 0)},
                                     {to, to + QPointF(-3, 0), to + QPointF(0, 3)}};
        solid(painter, RED);
        for (const auto& head : heads) painter.drawPolygon(head, 3);
    }
    return picture;
}

QImage withStandardPalette(const QImage& image)
{
    QList<QRgb> table;
    for (const Rgb& rgb : PALETTE_16) table << qRgb(rgb.red, rgb.green, rgb.blue);
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (folder.mkpath(QFileInfo(path).path()) && withStandardPalette(image).save(path, "PNG")) return true;
    std::fprintf(stderr, "tavrolin-draw-art: cannot write %s\n", qPrintable(path));
    return false;
}

// The sizes of the icon theme's folders the desktop looks in.
constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrolin-draw-art OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::vector<RulesShip> correct = {{0, 0, PIECE_SINGLE}, {3, 3, PIECE_SINGLE}, {2, 0, PIECE_LEFT},
                                            {3, 0, PIECE_RIGHT},  {1, 2, PIECE_TOP},    {1, 3, PIECE_BOTTOM}};
    const std::vector<RulesShip> wrong = {{0, 0, PIECE_LEFT},   {1, 0, PIECE_RIGHT}, {3, 0, PIECE_SINGLE},
                                          {3, 2, PIECE_SINGLE}, {1, 3, PIECE_LEFT},  {2, 3, PIECE_RIGHT}};
    bool written = save(drawSpriteSheet(), folder, QStringLiteral("sprites.png")) &&
                   save(drawRulesPicture(correct, true), folder, QStringLiteral("rules_correct.png")) &&
                   save(drawRulesPicture(wrong, false), folder, QStringLiteral("rules_wrong.png"));
    for (const int size : ICON_SIZES) {
        written = written && save(drawIcon(size), folder, QStringLiteral("hicolor/%1x%1/apps/tavrolin.png").arg(size));
    }
    return written ? 0 : 1;
}
