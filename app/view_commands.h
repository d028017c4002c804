// The commands the view carries out: load, save, text export, printing and
// the board size.
#pragma once

#include "print/page_printer.h"

class CTavrolinView;
class QWidget;

// Runs the command if it is one of the view's; false when it is not.
bool handleViewCommand(int command, CTavrolinView& view, PagePrinter& printer);

// Tells the user that a print did not reach the printer.
void reportPrintFailure(QWidget* parent, PagePrinter::Outcome outcome);
