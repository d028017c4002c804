// The main window: the menu bar, the shortcuts and the view as its client
// area. Every command goes to the view first, then to the application.
#pragma once

#include <QMainWindow>

#include "model/puzzle_state.h"

class CTavrolinApp;
class CTavrolinView;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame(PuzzleState& state, CTavrolinApp& app, QWidget* parent = nullptr);

    CTavrolinView* view() const { return view_; }

    // Hands a command number to the first table that knows it.
    void routeCommand(int command);

protected:
    // The close box ends the program at once, a running solve included.
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addCommand(QWidget* menu, int command, const char* text, const QKeySequence& shortcut = {});

    CTavrolinApp& app_;
    CTavrolinView* view_;
};
