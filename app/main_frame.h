// The main window: the menu bar and the shortcuts of the window's command
// table, and the view as its client area. A puzzle file dropped on the
// window, or chosen from the recent-files list at the end of the file menu,
// is loaded. The display options start as the user last left them.
#pragma once

#include <vector>

#include <QMainWindow>

#include "play/puzzle_session.h"
#include "view/display_options.h"

class CTavrolinApp;
class CTavrolinView;
class QMenu;
class QScrollArea;
struct WindowCommand;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame(PuzzleSession& session, CTavrolinApp& app, QWidget* parent = nullptr);

    PuzzleSession& session() const { return session_; }
    CTavrolinView* view() const { return view_; }
    CTavrolinApp& app() const { return app_; }

    // Runs the command of that number from the window's command table;
    // nothing runs while the solver works, nor for a number not in it.
    void routeCommand(int command);

    // Turns one of the view's display options on or off, and remembers it.
    void toggleDisplayOption(bool DisplayOptions::*option);

protected:
    // The close box ends the program at once, a running solve included,
    // once the user has answered whether to save unsaved changes.
    void closeEvent(QCloseEvent* event) override;
    // One local file is taken, unless the solver works; the load runs once
    // the drop has ended, so that its message box does not hold the drag.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The menus, their items and the shortcuts, from the command table.
    void buildMenuBar();
    void addCommand(QWidget* menu, const WindowCommand& command);
    // Greys the items that cannot be chosen now and checks the options on.
    void updateCommandStates();
    // Made anew each time it opens, so that it shows the list as it is now.
    void fillRecentFilesMenu(QMenu* menu);
    void openFile(const QString& path);
    // Fits the window to the board: as large as the picture, or as the
    // screen where that is smaller; no smaller than that.
    void fitToBoard();

    PuzzleSession& session_;
    CTavrolinApp& app_;
    CTavrolinView* view_;
    QScrollArea* scroller_;
    std::vector<QAction*> commandActions_;
};
