#include "print/book_pdf.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

#include "print/page_pdf.h"
#include "print/puzzle_page.h"

namespace {

// Page units (0.1 mm) of an A4 sheet and the margin kept free round it.
constexpr double SHEET_WIDTH = 2100;
constexpr double SHEET_HEIGHT = 2970;
constexpr double MARGIN = 100;
constexpr double CAPTION_HEIGHT = 90;  // the caption's line above each figure
constexpr double SLOT_GAP = 60;        // kept free below each figure
constexpr double HEADING_HEIGHT = 120; // the answer sheets' heading

// A sheet's slots: columns and rows.
struct Grid {
    int columns;
    int rows;
};

// From the most figures a sheet to the fewest: the first whose slots hold
// every figure of the book at no less than the smallest scale is taken.
constexpr Grid PUZZLE_GRIDS[] = {{2, 3}, {2, 2}, {1, 2}, {1, 1}};
constexpr Grid ANSWER_GRIDS[] = {{4, 5}, {3, 4}, {3, 3}, {2, 3}, {2, 2}, {1, 1}};
constexpr double SMALLEST_PUZZLE_SCALE = 0.65;
constexpr double SMALLEST_ANSWER_SCALE = 0.35;

QSizeF slotSize(Grid grid, double top)
{
    return {(SHEET_WIDTH - 2 * MARGIN) / grid.columns, (SHEET_HEIGHT - MARGIN - top) / grid.rows};
}

double scaleIn(QSizeF slot, QSizeF figure)
{
    return std::min({1.0, (slot.width() - SLOT_GAP) / figure.width(),
                     (slot.height() - CAPTION_HEIGHT - SLOT_GAP) / figure.height()});
}

// The grid for the largest of the figures: the most slots at a readable
// scale, or one figure a sheet, fitted.
Grid gridFor(QSizeF largest, const Grid* grids, std::size_t count, double smallestScale, double top)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (scaleIn(slotSize(grids[i], top), largest) >= smallestScale) return grids[i];
    }
    return grids[count - 1];
}

QFont captionFont(int height)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(height);
    return font;
}

class BookWriter {
public:
    BookWriter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {}

    // The figures of `figure(i)` for i < count, sheet after sheet, each with
    // its caption; every sheet under `heading` when there is one.
    void drawSheets(int count, bool withFleet, const std::function<const PuzzleState&(int)>& figure,
                    const std::function<QString(int)>& caption, const Grid* grids, std::size_t gridCount,
                    double smallestScale, const QString& heading)
    {
        if (count == 0) return;
        QSizeF largest;
        for (int i = 0; i < count; ++i) largest = largest.expandedTo(puzzleFigureBounds(figure(i), withFleet).size());
        const double top = heading.isEmpty() ? MARGIN : MARGIN + HEADING_HEIGHT;
        const Grid grid = gridFor(largest, grids, gridCount, smallestScale, top);
        const QSizeF slot = slotSize(grid, top);
        const double scale = scaleIn(slot, largest);
        const int perSheet = grid.columns * grid.rows;
        for (int i = 0; i < count; ++i) {
            if (i % perSheet == 0) {
                newSheet();
                if (!heading.isEmpty()) drawText(QPointF(MARGIN, MARGIN), HEADING_HEIGHT * 0.6, heading);
            }
            const int place = i % perSheet;
            const QPointF corner(MARGIN + slot.width() * (place % grid.columns), top + slot.height() * (place / grid.columns));
            drawText(corner, CAPTION_HEIGHT * 0.6, caption(i));
            const QRectF bounds = puzzleFigureBounds(figure(i), withFleet);
            painter_.save();
            painter_.translate(corner + QPointF(0, CAPTION_HEIGHT));
            painter_.scale(scale, scale);
            painter_.translate(-bounds.topLeft());
            drawPuzzleFigure(painter_, figure(i), withFleet);
            painter_.restore();
        }
    }

private:
    // Every sheet but the first starts a new page; the painter counts in
    // page units from the sheet's corner.
    void newSheet()
    {
        if (sheets_++ > 0) writer_.newPage();
        painter_.resetTransform();
        painter_.scale(writer_.logicalDpiX() / PAGE_UNITS_PER_INCH, writer_.logicalDpiY() / PAGE_UNITS_PER_INCH);
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    void drawText(QPointF topLeft, double height, const QString& text)
    {
        painter_.setFont(captionFont(int(height)));
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(topLeft, QSizeF(SHEET_WIDTH, height * 1.4)), Qt::AlignLeft | Qt::AlignTop, text);
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    int sheets_ = 0;
};

}  // namespace

std::optional<FileFailure> writeBookPdf(const std::vector<BookPuzzle>& puzzles, const std::string& path,
                                        const WriteOptions& options)
{
    return writeA4Pdf(QStringLiteral("簡易タヴロリン 問題集"), path, options, [&](QPdfWriter& writer, QPainter& painter) {
        BookWriter book(writer, painter);
        const int count = int(puzzles.size());
        book.drawSheets(
            count, true, [&](int i) -> const PuzzleState& { return puzzles[i].puzzle; },
            [&](int i) { return puzzles[i].caption; }, PUZZLE_GRIDS, std::size(PUZZLE_GRIDS), SMALLEST_PUZZLE_SCALE,
            QString());
        book.drawSheets(
            count, false, [&](int i) -> const PuzzleState& { return puzzles[i].answer; },
            [&](int i) { return QStringLiteral("No.%1").arg(i + 1); }, ANSWER_GRIDS, std::size(ANSWER_GRIDS),
            SMALLEST_ANSWER_SCALE, QStringLiteral("解答"));
    });
}
