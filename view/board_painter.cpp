/*
 * Draws the puzzle window from the puzzle state, with pictures cut from one sprite sheet and text
 * on a teal ground. paintView lays down the full screen through ScreenPainter; the other paint
 * functions add progress, notes, cursor and assistance on top, so they have to run after it. Each
 * of them saves and restores the painter, so that its fonts and pens do not reach the next one.
 * Positions come from the same layout functions that the board editor uses for its repaint
 * rectangles.
 */
#include "view/board_painter.h"

#include <optional>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "play/board_progress.h"
#include "play/paint_preparation.h"

// The compiled resource lives in a static library: register it by hand.
static void registerArtResources() { Q_INIT_RESOURCE(tavrolin); }

namespace {

// Both tables are indexed by ship kind, which is the ship's length less one: index 0 is the ship
// of one cell, index 4 the one of five.
const char* const FLEET_LABELS[FLEET_KINDS] = {"潜水艦数", "駆逐艦数", "巡洋艦数", "戦艦数", "空母数"};
const char* const FLEET_NAMES[FLEET_KINDS] = {"潜水艦", "駆逐艦", "巡洋艦", "戦艦", "空母"};

// Where the running solve's time and the placed fleet go: right of the title.
constexpr ScreenPoint BESIDE_TITLE{TITLE_POSITION.x + SHEET_TITLE.width + 10, TITLE_POSITION.y + 3};

QRect toQRect(const ScreenRect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

// Opaque text: its background is teal, so a shorter text never leaves
// pieces of a longer one behind.
void drawOpaqueText(QPainter& painter, const QString& text, ScreenPoint topLeft, Rgb colour)
{
    // An empty text paints nothing at all, not even its background, so it cannot be used to erase
    // an earlier one.
    if (text.isEmpty()) return;
    const QFontMetrics metrics(painter.font());
    const QRect box(topLeft.x, topLeft.y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, toQColor(TEAL));
    painter.setPen(toQColor(colour));
    // drawText expects the baseline, so the font's ascent is added to get from the top of the box
    // down to it.
    painter.drawText(topLeft.x, topLeft.y + metrics.ascent(), text);
}

// Paints the full screen once. It holds the painter and the state by reference, so it must not
// outlive the call that made it.
class ScreenPainter {
public:
    ScreenPainter(QPainter& painter, const PuzzleState& state)
        : painter_(painter), state_(state), sheet_(loadArt("sprites"))
    {
    }

    // Later steps paint over earlier ones: the teal fills come first, and the circle last because
    // it lies on a cell that drawBoard has painted.
    void drawScreen()
    {
        painter_.setFont(screenTextFont());
        for (const ScreenRect& fill : backgroundFills(state_)) fillTeal(fill);
        copy(SHEET_TITLE, TITLE_POSITION);
        drawText(QString::fromStdString(statusMessage(state_.solveStatus)), STATUS_TEXT_POSITION, YELLOW);
        for (int kind = FLEET_KINDS - 1; kind >= 0; --kind) drawFleetGroup(kind);
        drawBoard();
        drawClues();
        // Has to come before drawPalette, whose picture it would otherwise cover.
        fillTeal(paletteStripFill(state_));
        drawPalette();
        drawButtons();
        copy(state_.editMode == MODE_CREATE ? SHEET_CREATE_LABEL : SHEET_SOLVE_LABEL, at(modeLabelRect(state_)));
        // The file does not keep the circled cell: after loading such a
        // puzzle it may name no cell of the board, and then nothing is circled.
        if (state_.solveStatus == STATUS_ALTERNATIVE && isInterior(state_, state_.altCellX, state_.altCellY)) {
            drawAlternativeCircle();
        }
    }

private:
    static ScreenPoint at(const ScreenRect& rect) { return {rect.x, rect.y}; }

    void copy(const ScreenRect& source, ScreenPoint target)
    {
        painter_.drawImage(QPoint(target.x, target.y), sheet_, toQRect(source));
    }

    void fillTeal(const ScreenRect& fill) { painter_.fillRect(toQRect(tealFillCoverage(fill)), toQColor(TEAL)); }

    void drawText(const QString& text, ScreenPoint topLeft, Rgb colour) { drawOpaqueText(painter_, text, topLeft, colour); }

    void drawFleetGroup(int kind)
    {
        const int length = kind + 1;
        if (length == 1) {
            copy(spriteBlock(SHEET_EXTRAS, EXTRA_FLEET_SINGLE, BLOCK_INTERIOR), fleetShapePosition(kind, 0));
        } else {
            // A ship of four cells (kind 3) becomes left end, middle, middle, right end. The ship
            // of one cell has a sprite of its own, since it has no ends to join.
            for (int index = 0; index < length; ++index) {
                const int row = index == 0 ? EXTRA_FLEET_LEFT : index == length - 1 ? EXTRA_FLEET_RIGHT : EXTRA_FLEET_MIDDLE;
                copy(spriteBlock(SHEET_EXTRAS, row, BLOCK_INTERIOR), fleetShapePosition(kind, index));
            }
        }
        copy(numberBlock(state_.fleet[kind].count), at(fleetCountRect(kind)));
        drawText(QString::fromUtf8(FLEET_LABELS[kind]), fleetLabelPosition(kind), WHITE);
    }

    void drawBoard()
    {
        for (int x = 1; x <= state_.boardWidth; ++x) {
            for (int y = 1; y <= state_.boardHeight; ++y) {
                const Cell& cell = state_.cells[x][y];
                // A cell for which pieceBlock has no picture keeps the background painted before.
                if (const auto block = pieceBlock(cell.piece, cell.given)) copy(*block, at(cellRect(x, y)));
            }
        }
    }

    void drawClues()
    {
        for (int x = 1; x <= state_.boardWidth; ++x) copy(numberBlock(state_.colClue[x]), at(colClueRect(state_, x)));
        for (int y = 1; y <= state_.boardHeight; ++y) copy(numberBlock(state_.rowClue[y]), at(rowClueRect(state_, y)));
    }

    void drawPalette()
    {
        copy(paletteImage(state_.editMode), at(paletteRect(state_)));
        // The highlight is a picture laid over the chosen slot, so it must follow the palette
        // image.
        if (const auto block = highlightBlock(state_.selectedItem)) {
            copy(*block, at(paletteSlotRect(state_, state_.selectedItem)));
        }
    }

    void drawButtons()
    {
        const auto buttons = buttonsForMode(state_.editMode);
        if (!buttons) return;
        copy(buttonImage(buttons->upper), at(upperButtonRect(state_)));
        copy(buttonImage(buttons->lower), at(lowerButtonRect(state_)));
    }

    void drawAlternativeCircle()
    {
        // A two-pixel pen centred one pixel inside the cell's square keeps
        // the ring within its 25 x 25 pixels.
        const QRect square = toQRect(cellRect(state_.altCellX, state_.altCellY));
        painter_.setPen(QPen(toQColor(RED), 2));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(QRectF(square).adjusted(1, 1, -1, -1));
    }

    QPainter& painter_;
    const PuzzleState& state_;
    const QImage sheet_;
};

QRgb toQRgb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

// A line number reached is silver, one gone past red; so are the counts of
// the placed fleet.
std::optional<Rgb> progressColour(LineProgress progress)
{
    switch (progress) {
    // Open ends in the empty result, on which paintLineProgress leaves the numeral in its usual
    // blue.
    case LineProgress::Open: break;
    case LineProgress::Met: return SILVER;
    case LineProgress::Exceeded: return RED;
    }
    return std::nullopt;
}

// A line's numeral with its blue ink in another colour.
QImage recolouredNumeral(const QImage& sheet, int number, Rgb ink)
{
    // copy() gives the numeral pixels of its own, so the sheet stays unchanged. RGB32 makes every
    // pixel opaque, as qRgb does, so the comparison below depends on the colour alone; only pixels
    // of exactly this blue change.
    QImage numeral = sheet.copy(toQRect(numberBlock(number))).convertToFormat(QImage::Format_RGB32);
    const QRgb blue = toQRgb(BLUE);
    for (int y = 0; y < numeral.height(); ++y) {
        for (int x = 0; x < numeral.width(); ++x) {
            if (numeral.pixel(x, y) == blue) numeral.setPixel(x, y, toQRgb(ink));
        }
    }
    return numeral;
}

// Paints again only the numerals of lines met or exceeded, exactly over those that ScreenPainter
// drew.
void paintLineProgress(QPainter& painter, const PuzzleState& state)
{
    const QImage sheet = loadArt("sprites");
    const auto paintNumeral = [&](int number, LineProgress progress, const ScreenRect& block) {
        if (const auto ink = progressColour(progress)) {
            painter.drawImage(QPoint(block.x, block.y), recolouredNumeral(sheet, number, *ink));
        }
    };
    for (int x = 1; x <= state.boardWidth; ++x) paintNumeral(state.colClue[x], columnProgress(state, x), colClueRect(state, x));
    for (int y = 1; y <= state.boardHeight; ++y) paintNumeral(state.rowClue[y], rowProgress(state, y), rowClueRect(state, y));
}

// "空母 1/1  戦艦 0/2 …" from the longest ship down, leaving out lengths the
// fleet has none of and the board shows none of; in a smaller font where
// the line would reach past the buttons.
void paintPlacedFleet(QPainter& painter, const PuzzleState& state)
{
    constexpr int LARGEST_TEXT = 14;
    constexpr int SMALLEST_TEXT = 9;
    const FleetCounts placed = placedShips(state);
    struct Entry {
        QString text;
        Rgb colour;
    };
    std::vector<Entry> entries;
    for (int kind = FLEET_KINDS - 1; kind >= 0; --kind) {
        const int count = state.fleet[kind].count;
        // A kind is left out only when both numbers are 0. One ship placed of a length the fleet
        // lacks still appears, as 1/0 in red.
        if (count == 0 && placed[kind] == 0) continue;
        const Rgb colour = placed[kind] > count ? RED : placed[kind] == count ? SILVER : WHITE;
        entries.push_back(
            {QStringLiteral("%1 %2/%3").arg(QString::fromUtf8(FLEET_NAMES[kind])).arg(placed[kind]).arg(count), colour});
    }
    QFont font = screenTextFont();
    int gap = 0;
    // Tries the sizes from 14 pixels down and keeps the first at which the line ends by the lower
    // button's right edge. Size 9 is taken whether it fits or not, which also ends the loop.
    for (int size = LARGEST_TEXT;; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        gap = metrics.horizontalAdvance(QStringLiteral("  "));
        // Each entry below adds its text and one gap, so starting at minus one gap leaves three
        // entries with two gaps between them.
        int width = -gap;
        for (const Entry& entry : entries) width += metrics.horizontalAdvance(entry.text) + gap;
        if (size == SMALLEST_TEXT || BESIDE_TITLE.x + width <= lowerButtonRect(state).right()) break;
    }
    painter.setFont(font);
    int x = BESIDE_TITLE.x;
    for (const Entry& entry : entries) {
        // Entries are drawn one by one because each has its own colour; the step to the next uses
        // the same font and gap as the measurement above.
        drawOpaqueText(painter, entry.text, {x, BESIDE_TITLE.y}, entry.colour);
        x += QFontMetrics(font).horizontalAdvance(entry.text) + gap;
    }
}

}  // namespace

// A name with no picture in the resource gives a null QImage, not an error.
QImage loadArt(const char* name)
{
    registerArtResources();
    return QImage(QStringLiteral(":/art/%1.png").arg(QLatin1String(name)));
}

// The families are tried in order, and the style hint asks for a fixed-width font if none is
// installed. The size is in pixels because the layout is too, so the text keeps its proportion to
// the sprites at other screen resolutions.
QFont screenTextFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                      QStringLiteral("VL Gothic")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    return font;
}

// Uses the same place beside the title as paintPlacedFleet, so only one of the two can be read at
// a time.
void paintSolveProgress(QPainter& painter, int seconds)
{
    painter.save();
    painter.setFont(screenTextFont());
    drawOpaqueText(painter, QStringLiteral("経過 %1 秒（Esc で中止）").arg(seconds), BESIDE_TITLE, YELLOW);
    painter.restore();
}

void paintKeyCursor(QPainter& painter, const ScreenRect& cell)
{
    painter.save();
    painter.setPen(QPen(toQColor(RED), 2));
    painter.setBrush(Qt::NoBrush);
    // In a cell 25 pixels wide the frame starts at 2 and is 21 wide, so the two-pixel pen covers
    // pixels 1 to 23 and leaves one free at each edge.
    painter.drawRect(QRect(cell.x + 2, cell.y + 2, cell.width - 4, cell.height - 4));
    painter.restore();
}

void paintAssistance(QPainter& painter, const PuzzleState& state, const Assistance& assistance)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(RED), 3));
    for (const BoardCell& cell : assistance.wrong) {
        // In a 25-pixel cell the strokes run from pixel 4 to pixel 20, which keeps the three-pixel
        // pen inside the cell.
        const QRect box = toQRect(cellRect(cell.x, cell.y)).adjusted(4, 4, -4, -4);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
    if (assistance.hintShown) {
        painter.setPen(QPen(toQColor(FUCHSIA), 3));
        // drawRect puts its far edges at left plus width, one past the QRect's last pixel, hence 3
        // there against 2 on the near side: in a 25-pixel cell the lines lie at 2 and 22, evenly
        // spaced.
        painter.drawRect(toQRect(cellRect(assistance.hint.cell.x, assistance.hint.cell.y)).adjusted(2, 2, -3, -3));
    }
    QFont font = screenTextFont();
    font.setPixelSize(14);
    painter.setFont(font);
    const ScreenRect clues = colClueRect(state, 1);
    drawOpaqueText(painter, QString::fromStdString(assistance.notice), {TITLE_POSITION.x, clues.bottom() + 4}, YELLOW);
    painter.restore();
}

void paintDisplayOptions(QPainter& painter, const PuzzleState& state, const DisplayOptions& options)
{
    // In creation mode the numbers are still being set, so there is no progress to show.
    if (state.editMode == MODE_CREATE) return;
    painter.save();
    if (options.lineProgress) paintLineProgress(painter, state);
    if (options.placedFleet) paintPlacedFleet(painter, state);
    painter.restore();
}

// Goes over the status message that ScreenPainter drew at the same place; an empty note leaves
// that message standing.
void paintStatusNote(QPainter& painter, const std::string& note)
{
    painter.save();
    painter.setFont(screenTextFont());
    drawOpaqueText(painter, QString::fromStdString(note), STATUS_TEXT_POSITION, YELLOW);
    painter.restore();
}

void paintView(QPainter& painter, const PuzzleState& state, const PaintPreparation& preparation)
{
    // Must precede drawScreen, as it covers the area the screen is drawn on.
    if (preparation.clearArea) painter.fillRect(toQRect(PAINTED_AREA), toQColor(TEAL));
    painter.save();
    ScreenPainter(painter, state).drawScreen();
    painter.restore();
}
