// The commands the view carries out: load, save, text export, printing and
// the board size; and the load of a file named outside the load dialog.
#pragma once

#include "print/page_printer.h"

class CTavrolinView;
class PuzzleSession;
class QString;
class QWidget;

// Runs the command if it is one of the view's; false when it is not.
bool handleViewCommand(int command, PuzzleSession& session, CTavrolinView& view, PagePrinter& printer);

// Loads a file named on the command line, dropped on the window or chosen
// from the recent-files list, through the load command's own routine. A
// file that cannot be read keeps the puzzle with the read error on the
// status line, and a message box names the file and the reason. True when
// the file was loaded.
bool openPuzzleFile(PuzzleSession& session, CTavrolinView& view, const QString& path);

// Before work would be lost (a load, a new puzzle, the end of the program):
// when the puzzle changed since it was last saved, loaded or made, asks
// whether to save it, and saves it when the user wants. False when the user
// cancels, or the save did not happen.
bool offerToSaveChanges(PuzzleSession& session, CTavrolinView& view);

// Tells the user that a print did not reach the printer.
void reportPrintFailure(QWidget* parent, PagePrinter::Outcome outcome);
