// The application object: the one puzzle of the process, start-up, and the
// commands that show the dialogs and end the program.
#pragma once

#include <optional>

#include "model/puzzle_state.h"
#include "print/page_printer.h"

class QWidget;

class CTavrolinApp {
public:
    // Starts the program and runs it to its end; the exit status.
    int run(int argc, char** argv);

    // Runs the command if it is one of the application's; false otherwise.
    bool handleCommand(int command, QWidget* mainWindow);

    // The printer of every print, preview and printer set-up. It is made
    // at the first use, when the application runs.
    PagePrinter& printer();

private:
    PuzzleState puzzle_;
    std::optional<PagePrinter> printer_;
};
