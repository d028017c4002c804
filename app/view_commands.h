// The commands that work on the view's puzzle: load, save, text export, the
// board size, undo, the solution count and the puzzle maker; the load of a
// file named outside the load dialog; and the report of a failed print.
#pragma once

#include "print/page_printer.h"

class CTavrolinView;
class PuzzleSession;
class QString;
class QWidget;

// Asks whether to save unsaved changes, then for a puzzle file, and loads
// it as openPuzzleFile does.
void onLoad(PuzzleSession& session, CTavrolinView& view);

// Asks for a file name and saves the puzzle there; a failed write is
// reported. True when the puzzle was saved.
bool onSave(PuzzleSession& session, CTavrolinView& view);

// Saves the puzzle to the file; a write-protected file is replaced only
// after the user agrees, and a failed write is reported. True when saved.
bool savePuzzleTo(PuzzleSession& session, CTavrolinView& view, const QString& path);

// Asks for a text file's name and writes the puzzle there as text.
void onExportText(PuzzleSession& session, CTavrolinView& view);

// Asks whether to save unsaved changes, then for a plain-text puzzle, and
// reads it as importTextPuzzle does.
void onImportTextPuzzle(PuzzleSession& session, CTavrolinView& view);

// Asks for a text file's name and writes the puzzle there as a plain-text
// puzzle.
void onExportTextPuzzle(PuzzleSession& session, CTavrolinView& view);

// Reads a plain-text puzzle into the view's puzzle. Bad text keeps the
// puzzle with the read error on the status line, and a message box names
// the file, the line and column and what is wrong there. True when read.
bool importTextPuzzle(PuzzleSession& session, CTavrolinView& view, const QString& path);

// Asks for the new size, then whether to save unsaved changes, and gives
// the puzzle an empty board of that size.
void onChangeSize(PuzzleSession& session, CTavrolinView& view);

// Shows the composed puzzle's solution as the deductions find it, step by
// step.
void onExplain(PuzzleSession& session, CTavrolinView& view);

// Shows how hard the composed puzzle is.
void onRate(PuzzleSession& session, CTavrolinView& view);

// Shows the dialog that counts the puzzle's solutions.
void onCheckSolutions(PuzzleSession& session, CTavrolinView& view);

// Asks whether to save unsaved changes, then for the maker's settings, and
// makes a puzzle with its progress shown; the open puzzle is replaced only
// by a puzzle made.
void onMakePuzzle(PuzzleSession& session, CTavrolinView& view);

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
