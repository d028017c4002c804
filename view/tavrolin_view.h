// The view: the main window's client area. It paints the puzzle state and
// asks for repaints; it fits its main window to the board when the paint
// says so.
#pragma once

#include <QWidget>

#include "view/screen_layout.h"

class CTavrolinView : public QWidget {
    Q_OBJECT

public:
    explicit CTavrolinView(PuzzleState& state, QWidget* parent = nullptr);

    PuzzleState& puzzle() { return state_; }

    // Repaint requests: a rectangle or the whole area redrawn at the next
    // paint, or the whole area redrawn before returning.
    void invalidate(const ScreenRect& rect);
    void invalidateAll();
    void repaintNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The mouse editing (button down acts on hitTest's target) belongs here.

private:
    void fitWindowToBoard();

    PuzzleState& state_;
};
