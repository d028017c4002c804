// The view: the main window's client area. It paints the puzzle state,
// turns mouse presses into edits, runs the automatic solve off the
// user-interface thread, and fits its main window to the board when the
// paint says so.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "play/assistance.h"
#include "play/board_keys.h"
#include "view/screen_layout.h"
#include "view/solve_runner.h"

class QShortcut;
class QTimer;

class CTavrolinView : public QWidget {
    Q_OBJECT

public:
    explicit CTavrolinView(PuzzleState& state, QWidget* parent = nullptr);

    PuzzleState& puzzle() { return state_; }
    WorkHistory& history() { return history_; }

    // The hint and mistake-check commands: their marks and notice stay on
    // the screen until the board changes.
    void requestHint();
    void checkMistakes();
    const Assistance& assistance() const { return assistance_; }
    // A line for the user in the same place, until the board changes.
    void showNotice(const QString& notice);

    // Repaint requests: a rectangle or the whole area redrawn at the next
    // paint, or the whole area redrawn before returning.
    void invalidate(const ScreenRect& rect);
    void invalidateAll();
    void repaintNow();

    // While the solver works, the view takes no clicks and the window no
    // commands; Esc cancels the solve.
    bool solving() const { return solver_.running(); }
    void cancelSolve() { solver_.cancel(); }
    // Ends a running solve at once and drops its result (the program ends).
    void abandonSolve() { solver_.cancelAndWait(); }
    const SolveControl& solveProgress() const { return solver_.control(); }

signals:
    void solvingChanged(bool solving);
    // The board's size is new (start-up, a size change, a load): the main
    // window should fit it. Sent once the paint that found it has ended.
    void fitRequested();
    // The player's move (or a placed hint) completed the board as a solution.
    void playerSolved();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Every action happens when a button goes down; a button going up does nothing.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The board's keys (view/board_key_table.h) move a cursor cell, act on
    // it as the mouse buttons do and choose palette items. A key with Ctrl or
    // Alt, or any key while the solver works, goes on to the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(QMouseEvent* event, Click click);
    void showKeyOutcome(const KeyOutcome& outcome, const BoardCursor& before);
    void repaintFor(const PressOutcome& outcome, const HitTarget& target);
    void startSolve();
    void finishSolve(bool cancelled);

    PuzzleState& state_;
    WorkHistory history_;
    BoardCursor cursor_;
    Assistance assistance_;
    SolveRunner solver_;
    QShortcut* cancelKey_;
    QTimer* progressTick_;       // repaints the solve's running time each second
    QElapsedTimer solveClock_;
};
