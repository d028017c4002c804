#include "view/tavrolin_view.h"

#include <QPainter>

#include "view/board_painter.h"

CTavrolinView::CTavrolinView(PuzzleState& state, QWidget* parent) : QWidget(parent), state_(state)
{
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
    QPainter painter(this);
    paintView(painter, state_, [this] { fitWindowToBoard(); });
}

void CTavrolinView::fitWindowToBoard()
{
    QWidget* frame = window();
    // What the main window adds around the view: its menu bar inside, and
    // the window manager's frame and title bar outside.
    const QSize inner = frame->size() - size();
    const QSize outer = frame->frameGeometry().size() - frame->geometry().size();
    const QSize decoration = inner + outer;
    const ScreenSize client = fittedClientSize(state_, {decoration.width(), decoration.height()});
    frame->resize(QSize(client.width, client.height) + inner);
}
