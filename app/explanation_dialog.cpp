/*
 * Works out a puzzle's solution on a worker thread and then lets the user page through it. The
 * dialog's constructor starts the job; when it ends, showExplanation() turns the list of steps
 * into a list of boards, one more than there are steps. From then on buttons and keys all go
 * through showStep(), which clamps the index, hands the board and its step to the board widget and
 * refreshes the text. The widget repaints from its own copies, so it needs nothing from the
 * worker.
 */
#include "app/explanation_dialog.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/platform.h"
#include "play/step_words.h"
#include "print/puzzle_page.h"

namespace {

constexpr int LARGEST_CELL = 32;
constexpr int SMALLEST_CELL = 10;
// Room the labels and buttons take around the board, in pixels.
constexpr int AROUND_BOARD_WIDTH = 60;
constexpr int AROUND_BOARD_HEIGHT = 220;

const QColor GIVEN_SHIP(0, 0, 128);
const QColor DEDUCED_SHIP(0, 128, 0);
const QColor SEA(200, 228, 255);
const QColor STEP_FRAME(255, 0, 255);
const QColor REASON_MARK(255, 0, 0);
const QColor CONTRADICTION_MARK(255, 140, 0);
const QColor LINE_TINT(255, 255, 128);

QString endText(DeductionsEnd end)
{
    switch (end) {
    case DeductionsEnd::Solved: return QStringLiteral("これで解けました。");
    case DeductionsEnd::NotUnique: return QStringLiteral("この問題は解が一つに決まりません。");
    case DeductionsEnd::NoSolution: return QStringLiteral("この問題には解がありません。");
    // Leaves the switch for the return below, which also serves as the answer for a value without
    // a case.
    case DeductionsEnd::BeyondDeductions: break;
    }
    return QStringLiteral("このプログラムの推理ではここから先が決まりません。");
}

// The kinds for which paintEvent() takes reason.lines and reason.line as a row or column to tint.
bool isLineReason(StepReason kind)
{
    switch (kind) {
    case StepReason::LineSatisfied:
    case StepReason::LineFull:
    case StepReason::LineNeedsAll:
    case StepReason::OneSpareCell:
    case StepReason::LineBound: return true;
    default: return false;
    }
}

// For these kinds the contradiction is shown on why->lines and why->line; for those of
// isCellContradiction() it is shown on why->cell. A kind in neither list gets no mark.
bool isLineContradiction(ContradictionKind kind)
{
    return kind == ContradictionKind::OverNumber || kind == ContradictionKind::UnderNumber ||
           kind == ContradictionKind::UnnumberedFull;
}

bool isCellContradiction(ContradictionKind kind)
{
    return kind == ContradictionKind::SeaAndShip || kind == ContradictionKind::ShipTooLong ||
           kind == ContradictionKind::BrokenShape;
}

}  // namespace

CExplanationBoard::CExplanationBoard(const ComposedPuzzle& puzzle, QWidget* parent)
    : QWidget(parent), puzzle_(puzzle), board_(puzzle.cells)
{
}

void CExplanationBoard::showBoard(const CellTable& board, const ExplainedStep* step)
{
    board_ = board;
    // Copies the step, so the caller's pointer need not outlive the call. Null clears the previous
    // step and with it the marks and frames.
    step_ = step != nullptr ? std::optional(*step) : std::nullopt;
    update();
}

void CExplanationBoard::fitInto(const QSize& room)
{
    // Counts two cells more than the puzzle has: one for the line numbers and one to spare. A 10
    // by 10 puzzle in a room of 500 by 400 gives 500 / 12 = 41 and 400 / 12 = 33, and the clamp
    // makes that 32. In a very small room the lower limit wins and the board can exceed the room.
    const int across = room.width() / (puzzle_.width + 2);
    const int down = room.height() / (puzzle_.height + 2);
    cell_ = std::clamp(std::min(across, down), SMALLEST_CELL, LARGEST_CELL);
    setFixedSize(sizeHint());
    updateGeometry();
}

// One extra cell for the numbers, one pixel before the first cell and two between board and
// numbers. With 10 columns of 28 the width is 28 * 11 + 3 = 311, just where the row numbers end.
QSize CExplanationBoard::sizeHint() const { return {cell_ * (puzzle_.width + 1) + 3, cell_ * (puzzle_.height + 1) + 3}; }

// Cells count from 1, so cell (1, 1) starts at pixel (1, 1). A coordinate one past the board gives
// the place of the line numbers.
QRectF CExplanationBoard::cellSquare(int x, int y) const
{
    return {1.0 + cell_ * (x - 1), 1.0 + cell_ * (y - 1), double(cell_), double(cell_)};
}

QRectF CExplanationBoard::columnNumberSquare(int x) const { return cellSquare(x, puzzle_.height + 1).translated(0, 2); }

QRectF CExplanationBoard::rowNumberSquare(int y) const { return cellSquare(puzzle_.width + 1, y).translated(2, 0); }

void CExplanationBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont numbers = font();
    // Three fifths of the cell, but at least 8 pixels: a cell of 28 gives 16, a cell of 10 would
    // give 6 and gets 8.
    numbers.setPixelSize(std::max(8, cell_ * 3 / 5));
    numbers.setBold(true);
    painter.setFont(numbers);

    // What the step's reason names: its line, tinted; the lines of its
    // contradictions.
    std::vector<std::pair<Lines, int>> tinted;
    std::vector<std::pair<Lines, int>> contradicted;
    std::vector<std::pair<BoardCell, QColor>> marked;
    if (step_) {
        const CellReason& reason = step_->reason;
        const DeductionStep& source = step_->source;
        // A line or an x of 0 means that the reason names none, since real ones start at 1.
        if (isLineReason(reason.kind) && reason.line != 0) tinted.emplace_back(reason.lines, reason.line);
        if (reason.about.x != 0) marked.emplace_back(reason.about, REASON_MARK);
        if (source.kind == StepKind::OneCellTrial || source.kind == StepKind::TwoCellTrial) {
            marked.emplace_back(source.cell, REASON_MARK);
        }
        if (source.kind == StepKind::TwoCellTrial) marked.emplace_back(source.other, CONTRADICTION_MARK);
        // A trial can fail in two ways, one for each of its cells, and either may be absent.
        for (const auto& why : {source.why, source.whyOther}) {
            if (!why) continue;
            if (isLineContradiction(why->kind)) contradicted.emplace_back(why->lines, why->line);
            if (isCellContradiction(why->kind)) marked.emplace_back(why->cell, CONTRADICTION_MARK);
        }
        // A placement that doesn't cover its cells marks where the ship would lie: length 3 from
        // (3, 4), horizontal, marks (3, 4), (4, 4) and (5, 4).
        if (source.kind == StepKind::Placement && !source.coversCells) {
            const ShipPlacement& ship = source.placement;
            for (int i = 0; i < ship.length; ++i) {
                marked.emplace_back(BoardCell{ship.first.x + (ship.horizontal ? i : 0), ship.first.y + (ship.horizontal ? 0 : i)},
                                    REASON_MARK);
            }
        }
    }
    // A line that is both the reason's and a contradiction's gets the reason's tint, as that is
    // looked up first.
    const auto lineColour = [&](Lines lines, int line) -> std::optional<QColor> {
        const std::pair<Lines, int> key{lines, line};
        if (std::ranges::find(tinted, key) != tinted.end()) return LINE_TINT;
        if (std::ranges::find(contradicted, key) != contradicted.end()) return CONTRADICTION_MARK.lighter(150);
        return std::nullopt;
    };

    for (int x = 1; x <= puzzle_.width; ++x) {
        for (int y = 1; y <= puzzle_.height; ++y) {
            const QRectF square = cellSquare(x, y);
            const Cell& cell = board_[x][y];
            QColor fill = cell.piece == PIECE_SEA ? SEA : QColor(Qt::white);
            // Sea keeps its own colour even in a tinted line. Where a tinted row and column cross,
            // the row's colour wins because it is set last.
            if (cell.piece != PIECE_SEA) {
                if (const auto tint = lineColour(Lines::Columns, x)) fill = *tint;
                if (const auto tint = lineColour(Lines::Rows, y)) fill = *tint;
            }
            painter.setPen(QPen(Qt::gray, 1));
            painter.setBrush(fill);
            painter.drawRect(square);
            painter.setPen(Qt::NoPen);
            painter.setBrush(cell.given == 1 ? GIVEN_SHIP : DEDUCED_SHIP);
            const QRectF inner = square.adjusted(cell_ / 8.0, cell_ / 8.0, -cell_ / 8.0, -cell_ / 8.0);
            // A ship cell of undecided shape is a smaller rounded square, inset twice: in a cell
            // of 32 it measures 32 - 8 - 8 = 16.
            if (cell.piece == PIECE_SHIP) {
                painter.drawRoundedRect(inner.adjusted(cell_ / 8.0, cell_ / 8.0, -cell_ / 8.0, -cell_ / 8.0), 2, 2);
            } else {
                drawShipPiece(painter, cell.piece, inner);
            }
        }
    }
    const auto drawNumber = [&](const QRectF& square, int number, std::optional<QColor> tint) {
        painter.setPen(QPen(Qt::gray, 1));
        // A tint takes precedence over the grey of a missing number, so a line without a clue can
        // still be marked.
        painter.setBrush(tint.value_or(number == NO_CLUE ? QColor(192, 192, 192) : QColor(Qt::white)));
        painter.drawRect(square);
        if (number == NO_CLUE) return;
        painter.setPen(GIVEN_SHIP);
        painter.drawText(square, Qt::AlignCenter, QString::number(number));
    };
    for (int x = 1; x <= puzzle_.width; ++x) drawNumber(columnNumberSquare(x), puzzle_.colClue[x], lineColour(Lines::Columns, x));
    for (int y = 1; y <= puzzle_.height; ++y) drawNumber(rowNumberSquare(y), puzzle_.rowClue[y], lineColour(Lines::Rows, y));

    painter.setBrush(Qt::NoBrush);
    // Marks come after the squares, whose fill would cover them. Cells off the board are skipped.
    for (const auto& [cell, colour] : marked) {
        if (!puzzle_.onBoard(cell.x, cell.y)) continue;
        painter.setPen(QPen(colour, std::max(2, cell_ / 10), Qt::DashLine));
        painter.drawRect(cellSquare(cell.x, cell.y).adjusted(2, 2, -2, -2));
    }
    if (step_) {
        // Drawn last and solid, so the step's own cells stand out over dashed marks on the same
        // cell.
        painter.setPen(QPen(STEP_FRAME, std::max(2, cell_ / 8)));
        for (const DecidedCell& decided : step_->cells) {
            painter.drawRect(cellSquare(decided.cell.x, decided.cell.y).adjusted(1, 1, -1, -1));
        }
    }
}

CExplanationDialog::CExplanationDialog(const ComposedPuzzle& puzzle, QWidget* parent)
    : QDialog(parent),
      puzzle_(puzzle),
      message_(new QLabel(this)),
      counter_(new QLabel(this)),
      reason_(new QLabel(this)),
      board_(new CExplanationBoard(puzzle, this)),
      first_(new QPushButton(QStringLiteral("|◀ 最初"), this)),
      back_(new QPushButton(QStringLiteral("◀ 前へ"), this)),
      next_(new QPushButton(QStringLiteral("次へ ▶"), this)),
      last_(new QPushButton(QStringLiteral("最後 ▶|"), this)),
      close_(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("解き方を見る"));
    setFont(dialogFont());
    reason_->setWordWrap(true);
    reason_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(counter_);
    layout->addWidget(board_, 0, Qt::AlignHCenter);
    layout->addWidget(reason_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {first_, back_, next_, last_}) {
        button->setAutoDefault(false);
        // Disabled until showStep() first sets them from the position.
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    close_->setAutoDefault(false);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    connect(first_, &QPushButton::clicked, this, [this] { showStep(0); });
    connect(back_, &QPushButton::clicked, this, [this] { showStep(shown_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showStep(shown_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showStep(stepCount()); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    const struct {
        Qt::Key key;
        int step;  // 0: the start, 1: on, -1: back, 2: the end
    } KEYS[] = {{Qt::Key_Home, 0},      {Qt::Key_End, 2},      {Qt::Key_Left, -1},
                {Qt::Key_PageUp, -1},   {Qt::Key_Right, 1},    {Qt::Key_PageDown, 1}};
    for (const auto& binding : KEYS) {
        auto* shortcut = new QShortcut(QKeySequence(binding.key), this);
        const int step = binding.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            showStep(step == 0 ? 0 : step == 2 ? stepCount() : shown_ + step);
        });
    }

    // The board's cells as large as the screen leaves room for.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen the board keeps its initial cell size.
    if (screen != nullptr) {
        const QSize room = screen->availableGeometry().size() - QSize(AROUND_BOARD_WIDTH, AROUND_BOARD_HEIGHT);
        board_->fitInto(room);
    }
    reason_->setMinimumWidth(std::max(board_->sizeHint().width(), 360));
    // Room for four lines is reserved, so that paging between short and longer reasons doesn't
    // move the buttons.
    reason_->setMinimumHeight(reason_->fontMetrics().lineSpacing() * 4);
    board_->hide();
    counter_->hide();

    connect(&job_, &CBackgroundJob::tick, this, &CExplanationDialog::showProgress);
    connect(&job_, &CBackgroundJob::ended, this, &CExplanationDialog::showExplanation);
    // Connected first, started last: the worker fills explanation_ while this thread stays away
    // from it until `ended`. It also reads puzzle_, which must not change meanwhile.
    job_.start([this] { explanation_ = explainPuzzle(puzzle_, &cancel_); });
    // The first tick comes after one interval; this puts the text up at once.
    showProgress();
}

void CExplanationDialog::reject()
{
    // Esc, the close box and the button all end here. The job is stopped before the dialog closes,
    // so closing waits for the worker to notice the cancel request.
    job_.stop();
    QDialog::reject();
}

void CExplanationDialog::showProgress()
{
    message_->setText(QStringLiteral("解き方を調べています…（経過 %1 秒、Esc で中止）").arg(job_.elapsedSeconds()));
}

void CExplanationDialog::showExplanation()
{
    message_->hide();
    close_->setText(QStringLiteral("閉じる"));
    // boards_[k] is the position after k steps, with the starting cells at index 0.
    boards_.push_back(puzzle_.cells);
    for (const ExplainedStep& step : explanation_.steps) {
        CellTable board = boards_.back();
        // The second value, 0, marks the cell as not given, which makes paintEvent() use the
        // colour for deduced ships.
        for (const DecidedCell& decided : step.cells) board[decided.cell.x][decided.cell.y] = Cell{decided.piece, 0};
        boards_.push_back(board);
    }
    counter_->show();
    board_->show();
    showStep(0);
    // Not adjustSize(): it keeps a window within two thirds of the screen.
    // Grown to the board after it opened small, centred on its parent, the
    // dialog moves back onto the screen where it reaches past it.
    resize(sizeHint().expandedTo(minimumSize()));
    keepOnScreen(*this);
    // A focused button is pressed by Space, which makes Space step forward.
    next_->setFocus();
}


void CExplanationDialog::showStep(int step)
{
    // Shortcuts work while the job runs. Returning on an empty boards_ keeps them from reading
    // explanation_ while the worker writes it.
    if (boards_.empty()) return;
    // Callers pass shown_ - 1 or shown_ + 1 unchecked: at the start, Left asks for -1 and stays at
    // 0.
    shown_ = std::clamp(step, 0, stepCount());
    // Step k is stored at index k - 1: position 3 shows boards_[3] with steps[2], and position 0
    // has no step.
    const ExplainedStep* explained = shown_ == 0 ? nullptr : &explanation_.steps[std::size_t(shown_ - 1)];
    board_->showBoard(boards_[std::size_t(shown_)], explained);
    counter_->setText(QStringLiteral("%1 / %2").arg(shown_).arg(stepCount()));
    reason_->setText(reasonText());
    first_->setEnabled(shown_ > 0);
    back_->setEnabled(shown_ > 0);
    next_->setEnabled(shown_ < stepCount());
    last_->setEnabled(shown_ < stepCount());
}

QString CExplanationDialog::reasonText() const
{
    if (shown_ == 0) {
        // With no steps at all the start is also the end, so the outcome is told here.
        return stepCount() == 0 ? endText(explanation_.end)
                                : QStringLiteral("はじめの盤面です。「次へ」で一手ずつ進みます。");
    }
    const ExplainedStep& step = explanation_.steps[std::size_t(shown_ - 1)];
    QString text;
    // A single cell is named with its piece, several are only counted, and a step that decides
    // none goes straight to its reason.
    if (step.cells.size() == 1) {
        const DecidedCell& decided = step.cells.front();
        text = QString::fromStdString(cellName(decided.cell) + "は" + pieceWords(decided.piece) + "です。");
    } else if (!step.cells.empty()) {
        text = QStringLiteral("%1マスが決まります。").arg(step.cells.size());
    }
    text += QString::fromStdString(longReason(step));
    // The last step also carries the outcome, on a line of its own.
    if (shown_ == stepCount()) text += QStringLiteral("\n") + endText(explanation_.end);
    return text;
}

