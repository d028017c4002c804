#include "view/tavrolin_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include "play/solve_button.h"
#include "view/board_key_table.h"
#include "view/board_painter.h"
#include "view/press_repaint.h"

CTavrolinView::CTavrolinView(PuzzleState& state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      cancelKey_(new QShortcut(QKeySequence(Qt::Key_Escape), this)),
      progressTick_(new QTimer(this))
{
    cancelKey_->setContext(Qt::WindowShortcut);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, &CTavrolinView::cancelSolve);
    connect(&solver_, &SolveRunner::finished, this, &CTavrolinView::finishSolve);
    progressTick_->setInterval(1000);
    connect(progressTick_, &QTimer::timeout, this, [this] { update(); });

    // Anything the paint does not cover (a window enlarged past its area)
    // shows plain teal.
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(TEAL));
    setPalette(background);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CTavrolinView::invalidate(const ScreenRect& rect) { update(rect.x, rect.y, rect.width, rect.height); }

void CTavrolinView::invalidateAll() { update(); }

void CTavrolinView::repaintNow() { repaint(); }

void CTavrolinView::paintEvent(QPaintEvent*)
{
    // A new puzzle (at start-up and after a size change) holds no work yet.
    const bool newPuzzle = state_.boardReady == 0;
    QPainter painter(this);
    paintView(painter, state_,
              [this] { QMetaObject::invokeMethod(this, &CTavrolinView::fitRequested, Qt::QueuedConnection); });
    if (newPuzzle) history_.markSaved(state_);
    if (solving()) paintSolveProgress(painter, int(solveClock_.elapsed() / 1000));
    if (assistance_.current(state_)) paintAssistance(painter, state_, assistance_);
    if (cursor_.shown && isInterior(state_, cursor_.x, cursor_.y)) paintKeyCursor(painter, cellRect(cursor_.x, cursor_.y));
}

void CTavrolinView::mousePressEvent(QMouseEvent* event) { press(event, Click::Single); }

void CTavrolinView::mouseDoubleClickEvent(QMouseEvent* event) { press(event, Click::SecondOfDouble); }

void CTavrolinView::press(QMouseEvent* event, Click click)
{
    if (solving() || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    const MouseButton button = event->button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
    const QPoint point = event->position().toPoint();
    const HitTarget target = hitTest(state_, point.x(), point.y());
    repaintFor(pressBoard(state_, history_, button, target, click), target);
}

void CTavrolinView::repaintFor(const PressOutcome& outcome, const HitTarget& target)
{
    // Marks of a hint or a check go with the first change of the board.
    if (assistance_.showsSomething() && !assistance_.current(state_)) {
        assistance_.clearMarks(state_);
        invalidateAll();
    }
    const EditOutcome repaint = repaintOf(state_, outcome, target);
    if (repaint.repaint == EditOutcome::REPAINT_RECT) invalidate(repaint.rect);
    if (repaint.repaint == EditOutcome::REPAINT_WHOLE) invalidateAll();
    if (repaint.startSolve) startSolve();
    if (outcome.solved) emit playerSolved();
}

void CTavrolinView::requestHint()
{
    const AssistOutcome outcome = ::requestHint(state_, assistance_);
    invalidateAll();
    if (outcome.solved) emit playerSolved();
}

void CTavrolinView::showNotice(const QString& notice)
{
    assistance_.clearMarks(state_);
    assistance_.notice = notice.toStdString();
    invalidateAll();
}

void CTavrolinView::checkMistakes()
{
    requestMistakeCheck(state_, assistance_);
    invalidateAll();
}

void CTavrolinView::keyPressEvent(QKeyEvent* event)
{
    if (solving() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const BoardKeyAction* action = boardKeyAction(event->key());
    if (!action) {
        QWidget::keyPressEvent(event);
        return;
    }
    const BoardCursor before = cursor_;
    if (const auto* digit = std::get_if<PaletteItemKey>(action)) {
        showKeyOutcome(chooseItemByKey(state_, history_, digit->item), before);
    } else {
        showKeyOutcome(pressKey(state_, history_, cursor_, std::get<BoardKey>(*action)), before);
    }
}

void CTavrolinView::showKeyOutcome(const KeyOutcome& outcome, const BoardCursor& before)
{
    if (outcome.cursorMoved) {
        invalidate(cellRect(before.x, before.y));
        invalidate(cellRect(cursor_.x, cursor_.y));
    }
    repaintFor(outcome.press, outcome.target);
}

void CTavrolinView::startSolve()
{
    beginAutoSolve(state_);
    solveClock_.start();
    progressTick_->start();
    repaintNow();  // the request to wait is on screen before the solver starts
    cancelKey_->setEnabled(true);
    emit solvingChanged(true);
    solver_.start(state_);
}

void CTavrolinView::finishSolve(bool cancelled)
{
    finishAutoSolve(state_, solver_.solved(), cancelled ? SolveResult::Cancelled : SolveResult::Finished);
    cancelKey_->setEnabled(false);
    progressTick_->stop();
    emit solvingChanged(false);
    invalidateAll();
}
