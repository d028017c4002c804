// The application object: the one puzzle of the process, start-up, and the
// commands that show the dialogs and end the program.
#pragma once

#include <memory>
#include <optional>

#include "model/puzzle_state.h"
#include "play/puzzle_session.h"
#include "print/page_printer.h"

class CMainFrame;
class QString;

class CTavrolinApp {
public:
    CTavrolinApp();
    ~CTavrolinApp();

    // Starts the program and runs it to its end; the exit status. The one
    // argument the program takes is a puzzle file to open at start.
    int run(int argc, char** argv);

    // Shows the main window on the application's puzzle. A file named here
    // replaces the start-up puzzle; one that cannot be read leaves it, with
    // the read error on the status line and a message box that says why.
    CMainFrame& showMainWindow(const QString& startupFile);

    // Runs the command if it is one of the application's; false otherwise.
    bool handleCommand(int command, CMainFrame& mainWindow);

    // The printer of every print, preview and printer set-up. It is made
    // at the first use, when the application runs.
    PagePrinter& printer();

private:
    PuzzleState puzzle_;
    PuzzleSession session_{puzzle_};
    std::optional<PagePrinter> printer_;
    std::unique_ptr<CMainFrame> frame_;
};
