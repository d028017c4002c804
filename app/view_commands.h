// The commands the view carries out: load, save, text export, printing and
// the board size.
#pragma once

class CTavrolinView;
class QWidget;

// Runs the command if it is one of the view's; false when it is not.
bool handleViewCommand(int command, CTavrolinView& view);

// Printing comes with the printed page; until then each print command says so.
void reportPrintingUnavailable(QWidget* parent);
