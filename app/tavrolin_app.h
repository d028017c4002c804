// The application object: the one puzzle of the process, start-up, the
// printer, and the exit command.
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

    // The printer of every print, preview and printer set-up. It is made
    // at the first use, when the application runs.
    PagePrinter& printer();

private:
    PuzzleState puzzle_;
    PuzzleSession session_{puzzle_};
    std::optional<PagePrinter> printer_;
    std::unique_ptr<CMainFrame> frame_;
};

// The exit command: closes the main window, which ends the program. With
// unsaved changes the question whether to save them stands for the
// confirmation that is asked otherwise.
void onExit(CMainFrame& mainWindow);
