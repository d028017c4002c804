/*
 * Shows the puzzle session and feeds it mouse and key input. An input becomes a session call, and
 * the update it returns goes to showUpdate, which schedules the repaints, starts a solve when
 * asked and emits the signals. A solve runs as a background job: startSolve launches it, its ticks
 * repaint the view, and its end leads to finishSolve, which shows the result the same way. While
 * it runs, board input is kept from the session.
 */
#include "view/tavrolin_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "view/board_key_table.h"
#include "view/board_painter.h"
#include "view/press_repaint.h"

CTavrolinView::CTavrolinView(PuzzleSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      cancelKey_(new QShortcut(QKeySequence(Qt::Key_Escape), this)),
      solveJob_([this] { session_.cancelSolve(); }, 1000)
{
    cancelKey_->setContext(Qt::WindowShortcut);
    // Enabled only from startSolve to finishSolve; at other times Esc arrives as an ordinary key
    // press.
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, &CTavrolinView::cancelSolve);
    connect(&solveJob_, &CBackgroundJob::tick, this, [this] { update(); });
    connect(&solveJob_, &CBackgroundJob::ended, this, &CTavrolinView::finishSolve);

    // Anything the paint does not cover (a window enlarged past its area)
    // shows plain teal.
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(TEAL));
    setPalette(background);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CTavrolinView::paintEvent(QPaintEvent*)
{
    const PaintPreparation preparation = session_.preparePaint();
    // Queued, so the request is delivered after this paint event has returned and not in the
    // middle of it.
    if (preparation.fitWindow) QMetaObject::invokeMethod(this, &CTavrolinView::fitRequested, Qt::QueuedConnection);
    const PuzzleState& state = session_.puzzle();
    QPainter painter(this);
    paintView(painter, state, preparation);
    if (solving()) {
        paintSolveProgress(painter, solveJob_.elapsedSeconds());
    } else {
        paintDisplayOptions(painter, state, options_);
    }
    if (state.solveStatus == STATUS_NONE && !session_.statusNote().empty()) paintStatusNote(painter, session_.statusNote());
    const Assistance& assistance = session_.assistance();
    // Marks are drawn only while they still fit the state. The order counts from here on: the
    // cursor's frame comes last and lies over them.
    if (assistance.current(state)) paintAssistance(painter, state, assistance);
    const BoardCursor& cursor = session_.cursor();
    if (cursor.shown && isInterior(state, cursor.x, cursor.y)) paintKeyCursor(painter, cellRect(cursor.x, cursor.y));
}

void CTavrolinView::mousePressEvent(QMouseEvent* event) { press(event, Click::Single); }

// Qt reports the second press of a double click as this event; by default it would be passed to
// mousePressEvent and count as a single click.
void CTavrolinView::mouseDoubleClickEvent(QMouseEvent* event) { press(event, Click::SecondOfDouble); }

void CTavrolinView::press(QMouseEvent* event, Click click)
{
    if (solving() || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    const MouseButton button = event->button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
    const QPoint point = event->position().toPoint();
    showUpdate(session_.press(button, hitTest(session_.puzzle(), point.x(), point.y()), click));
}

void CTavrolinView::setDisplayOptions(const DisplayOptions& options)
{
    options_ = options;
    update();
}

void CTavrolinView::showUpdate(const SessionUpdate& update)
{
    const ScreenRepaint repaint = repaintOf(session_.puzzle(), update);
    // A changed cell may change the marks of its lines and of the fleet.
    if (repaint.kind == ScreenRepaint::Kind::Area && !options_.any()) {
        // The parameter hides the widget's update(), hence the explicit this.
        this->update(repaint.area.x, repaint.area.y, repaint.area.width, repaint.area.height);
    } else if (repaint.kind != ScreenRepaint::Kind::Nothing) {
        this->update();
    }
    // A moved cursor needs two cells painted: the one it left, to remove the frame, and the one it
    // is in now.
    if (update.cursorLeft) {
        for (const ScreenRect& cell : {cellRect(update.cursorLeft->x, update.cursorLeft->y),
                                       cellRect(session_.cursor().x, session_.cursor().y)}) {
            this->update(cell.x, cell.y, cell.width, cell.height);
        }
    }
    // Started before the signal below, so solvingChanged(true) goes out ahead of sessionChanged.
    if (update.solveStarted) startSolve();
    emit sessionChanged();
    if (update.playerSolved) emit playerSolved();
}

void CTavrolinView::keyPressEvent(QKeyEvent* event)
{
    // Ctrl and Alt combinations go to the base class, which leaves them for the parent widget, as
    // do all keys during a solve.
    if (solving() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const BoardKeyAction* action = boardKeyAction(event->key());
    if (!action) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const auto* digit = std::get_if<PaletteItemKey>(action)) {
        showUpdate(session_.chooseItem(digit->item));
    } else {
        showUpdate(session_.key(std::get<BoardKey>(*action)));
    }
}

void CTavrolinView::startSolve()
{
    cancelKey_->setEnabled(true);
    emit solvingChanged(true);
    solveJob_.start([this] { session_.runSolve(); });
    repaint();  // the request to wait is on screen at once
}

void CTavrolinView::finishSolve()
{
    // The result is shown first, so sessionChanged is emitted before solvingChanged(false).
    showUpdate(session_.finishSolve());
    cancelKey_->setEnabled(false);
    emit solvingChanged(false);
}

void CTavrolinView::abandonSolve()
{
    // The job is stopped before the session closes the solve. The returned update is dropped, so
    // no repaint or signal follows from here.
    solveJob_.stop();
    session_.finishSolve();
}
