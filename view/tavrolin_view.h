// The view: the main window's client area. It draws the session's puzzle
// with the display options turned on, forwards mouse presses and keys to
// the session, draws what each call changed, runs the automatic solve the
// session begins on a worker thread, and asks its main window to fit the
// board when the paint says so.
#pragma once

#include <QWidget>

#include "play/puzzle_session.h"
#include "view/background_job.h"
#include "view/display_options.h"
#include "view/screen_layout.h"

class QShortcut;

class CTavrolinView : public QWidget {
    Q_OBJECT

public:
    explicit CTavrolinView(PuzzleSession& session, QWidget* parent = nullptr);

    // Draws what a call on the session changed, and runs the solve it began.
    void showUpdate(const SessionUpdate& update);

    // While the solver works, the view takes no clicks and the window no
    // commands; Esc cancels the solve.
    bool solving() const { return session_.solving(); }
    void cancelSolve() { solveJob_.cancel(); }
    // Ends a running solve at once and drops its result (the program ends).
    void abandonSolve();

    const DisplayOptions& displayOptions() const { return options_; }
    void setDisplayOptions(const DisplayOptions& options);

signals:
    void solvingChanged(bool solving);
    // The board's size is new (start-up, a size change, a load): the main
    // window should fit it. Sent once the paint that found it has ended.
    void fitRequested();
    // The player's move (or a placed hint) completed the board as a solution.
    void playerSolved();
    // A call on the session was drawn: what the commands offer may differ.
    void sessionChanged();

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
    void startSolve();
    void finishSolve();

    PuzzleSession& session_;
    DisplayOptions options_;
    QShortcut* cancelKey_;
    CBackgroundJob solveJob_;  // repaints the solve's running time each second
};
