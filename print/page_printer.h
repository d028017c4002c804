// The window's printing: print with or without the print dialog, preview,
// and choose the printer and paper, always the one puzzle page.
#pragma once

#include <QPrinter>

class QWidget;
struct PuzzleState;

class PagePrinter {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    PagePrinter();

    // Shows the print dialog, then prints the page on what the user chose.
    Outcome printWithDialog(QWidget* parent, const PuzzleState& state);

    // Prints the page on the kept printer without asking. Fails when there
    // is no printer to print on (none installed and none chosen).
    Outcome printDirect(const PuzzleState& state);

    // Shows the print preview of the page; printing from it uses the kept
    // printer as well.
    void preview(QWidget* parent, const PuzzleState& state);

    // Lets the user choose the printer and, through its properties, the
    // paper. Returns whether the user accepted the choice.
    bool setup(QWidget* parent);

    // The printer every later print and preview uses, with the choices of
    // the last dialog.
    QPrinter& printer() { return printer_; }

private:
    QPrinter printer_{QPrinter::HighResolution};
};
