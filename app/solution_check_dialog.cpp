/*
 * Counts a puzzle's solutions on a background job, then draws the boards found side by side with
 * their differing cells framed in red. The dialog's constructor starts the job; its ticks refresh
 * the waiting text, and its end leads to showAnswer. The worker fills found_, which answer()
 * leaves alone until the job has ended. showAnswer builds the pictures and hands them to
 * fitBoardPictures, which measures the finished layout and picks one cell size for all of them.
 */
#include "app/solution_check_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/platform.h"
#include "print/puzzle_page.h"

namespace {

// Two solutions tell none, one and several apart, and are as many as showAnswer compares.
constexpr int SOLUTIONS_SHOWN = 2;

}  // namespace

CBoardPicture::CBoardPicture(const ComposedPuzzle& puzzle, const CellTable& board, const std::vector<BoardCell>& marked,
                             QWidget* parent)
    : QWidget(parent), width_(puzzle.width), height_(puzzle.height), board_(board), marked_(marked)
{
    // Gives the widget its fixed size from the start, so that a layout can measure it before
    // fitBoardPictures chooses a cell.
    setCell(LARGEST_CELL);
}

void CBoardPicture::setCell(int pixels)
{
    cell_ = pixels;
    // One pixel more than the cells take, for the closing grid line at the right and bottom: 10
    // columns of 14 pixels make 141.
    setFixedSize(cell_ * width_ + 1, cell_ * height_ + 1);
    update();
}

QRect CBoardPicture::cellArea(const BoardCell& cell) const
{
    // Cells count from 1. The extra pixel takes in the line shared with the next cell: with cells
    // of 14, column 3 starts at x 28 and is 15 wide.
    return QRect(cell_ * (cell.x - 1), cell_ * (cell.y - 1), cell_ + 1, cell_ + 1);
}

void CBoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto square = [this](int x, int y) { return QRectF(cell_ * (x - 1), cell_ * (y - 1), cell_, cell_); };
    // Small cells keep a one-pixel margin around the piece.
    const qreal inset = cell_ >= 8 ? 2 : 1;
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            painter.setPen(QPen(Qt::gray, 1));
            painter.setBrush(Qt::white);
            // The half pixel centres the one-pixel pen on whole pixels, which keeps the lines
            // sharp under antialiasing; neighbours draw their shared line in the same place.
            painter.drawRect(square(x, y).adjusted(0.5, 0.5, 0.5, 0.5));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 128));
            // The left and top insets also skip the grid line. A cell of 14 gives the piece 11 by
            // 11, pixels 2 to 12, one clear of the lines at 0 and 14.
            drawShipPiece(painter, board_[x][y].piece, square(x, y).adjusted(inset, inset, -1, -1));
        }
    }
    // Drawn after the whole grid, or the lines of later cells would cover part of the frames'
    // right and lower edges.
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::NoBrush);
    for (const BoardCell& cell : marked_) painter.drawRect(square(cell.x, cell.y).adjusted(1.5, 1.5, -0.5, -0.5));
}

void fitBoardPictures(QDialog& dialog, const QList<CBoardPicture*>& pictures)
{
    const QScreen* screen = dialog.screen();
    // The check for an empty list also protects front() below.
    if (!screen || pictures.isEmpty()) return;
    const QRect room = screen->availableGeometry();
    const QSize frame = windowFrame(dialog);
    // The dialog as laid out with the pictures at their present cell; each
    // pixel less a cell takes narrows the row by the columns of all the
    // pictures and lowers it by the rows of the tallest.
    const int present = pictures.front()->cell();
    const QSize laidOut = dialog.sizeHint().expandedTo(QSize(dialog.minimumWidth(), 0)) + frame;
    int columns = 0;
    int rows = 0;
    for (const CBoardPicture* picture : pictures) {
        columns += picture->columns();
        rows = std::max(rows, picture->rows());
    }
    int cell = CBoardPicture::LARGEST_CELL;
    // SMALLEST_CELL is taken without a test, even if the dialog is still too large. For two 10 by
    // 10 boards laid out at 14 in 400 by 300, a cell of 12 needs 360 by 280.
    for (; cell > CBoardPicture::SMALLEST_CELL; --cell) {
        const QSize needed = laidOut + QSize(columns, rows) * (cell - present);
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    for (CBoardPicture* picture : pictures) picture->setCell(cell);
    // Makes the layout take in the new fixed sizes before the size hint is asked for again.
    dialog.layout()->activate();
    // Not adjustSize(): it keeps a window within two thirds of the screen.
    dialog.resize(dialog.sizeHint().expandedTo(dialog.minimumSize()));
    keepOnScreen(dialog);
}

CSolutionCheckDialog::CSolutionCheckDialog(const ComposedPuzzle& puzzle, QWidget* parent)
    : QDialog(parent), puzzle_(puzzle)
{
    const WorkingDialogFrame frame = frameWorkingDialog(*this, QStringLiteral("解の数を調べる"));
    message_ = frame.message;
    button_ = frame.button;

    connect(&check_, &CBackgroundJob::tick, this, &CSolutionCheckDialog::showProgress);
    connect(&check_, &CBackgroundJob::ended, this, &CSolutionCheckDialog::showAnswer);
    // The worker reads the dialog's own copy of the puzzle and writes found_, so the dialog must
    // outlive the job.
    check_.start([this] { found_ = countExactSolutions(puzzle_, SOLUTIONS_SHOWN, &cancel_); });
    showProgress();
}

void CSolutionCheckDialog::reject()
{
    // Stopped before the dialog closes, so that the search does not run on behind it.
    check_.stop();
    QDialog::reject();
}

void CSolutionCheckDialog::showProgress()
{
    message_->setText(QStringLiteral("解の数を調べています…（経過 %1 秒、Esc で中止）").arg(check_.elapsedSeconds()));
}

QString CSolutionCheckDialog::answer() const
{
    // A count that was stopped proves nothing about the number of solutions, so it gives no text,
    // as does one still running.
    if (working() || found_.stopped) return {};
    switch (found_.solutions.size()) {
    case 0: return QStringLiteral("この問題には解がありません。");
    case 1: return QStringLiteral("この問題の解は一つだけです。");
    default: return QStringLiteral("この問題には解が二つ以上あります。\n二つの解の違うマスを赤枠で示します。");
    }
}

void CSolutionCheckDialog::showAnswer()
{
    message_->setText(answer());
    button_->setText(QStringLiteral("閉じる"));
    const auto& solutions = found_.solutions;
    if (!solutions.empty()) {
        // With a single solution there is nothing to compare, and solutions[1] would not exist.
        const std::vector<BoardCell> marked =
            solutions.size() < 2 ? std::vector<BoardCell>{} : differingCells(puzzle_, solutions[0], solutions[1]);
        auto* pictures = new QWidget(this);
        auto* row = new QHBoxLayout(pictures);
        row->setContentsMargins(0, 0, 0, 0);
        for (std::size_t i = 0; i < solutions.size(); ++i) {
            auto* column = new QVBoxLayout;
            if (solutions.size() > 1) column->addWidget(new QLabel(QStringLiteral("解%1").arg(i + 1), pictures));
            column->addWidget(new CBoardPicture(puzzle_, solutions[i], marked, pictures));
            row->addLayout(column);
        }
        // The cast relies on frameWorkingDialog having given the dialog a QVBoxLayout; index 1 is
        // the second place in it.
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, pictures);
        // Shown now, so that the layout counts them before the dialog is sized.
        pictures->show();
        fitBoardPictures(*this, findChildren<CBoardPicture*>());
    } else {
        // Without boards only the text has changed, so the dialog just takes the size that fits
        // it.
        adjustSize();
    }
}
