#include "view/tavrolin_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include "play/solve_button.h"
#include "view/board_painter.h"
#include "view/mouse_press.h"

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
}

void CTavrolinView::mousePressEvent(QMouseEvent* event) { press(event, Click::Single); }

void CTavrolinView::mouseDoubleClickEvent(QMouseEvent* event) { press(event, Click::SecondOfDouble); }

void CTavrolinView::press(QMouseEvent* event, Click click)
{
    if (solving() || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    const MouseButton button = event->button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
    const QPoint point = event->position().toPoint();
    const EditOutcome outcome = pressMouseButton(state_, history_, button, hitTest(state_, point.x(), point.y()), click);
    if (outcome.repaint == EditOutcome::REPAINT_RECT) invalidate(outcome.rect);
    if (outcome.repaint == EditOutcome::REPAINT_WHOLE) invalidateAll();
    if (outcome.startSolve) startSolve();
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
