// The printed puzzle page: one page of vector drawing in tenths of a
// millimetre. Printing, the print preview and the PDF all draw it here.
#pragma once

#include <QRectF>

class QPainter;
struct PuzzleState;

// One page unit is 0.1 mm, so an inch holds 254 of them.
inline constexpr double PAGE_UNITS_PER_INCH = 254.0;

// The shape of a ship piece filling `square` with the painter's brush: a
// circle, a half-round end or a square middle. Other codes draw nothing.
void drawShipPiece(QPainter& painter, int piece, const QRectF& square);

// Draws the page with its top-left corner at the painter's origin, which the
// caller puts at the top-left corner of the printable area. The page sets its
// own scale from the device's resolution and leaves the painter as it was.
// Nothing is fitted or centred: the largest board reaches 188 mm to the
// right and 259.2 mm down.
void drawPuzzlePage(QPainter& painter, const PuzzleState& state);

// The page without its title: the board with its line numbers and, when
// asked for, the fleet beneath it, where the page draws them (the painter
// already in page units). A book of puzzles draws them scaled, several to
// a sheet.
void drawPuzzleFigure(QPainter& painter, const PuzzleState& state, bool withFleet);
// Where the figure reaches on the page, in page units.
QRectF puzzleFigureBounds(const PuzzleState& state, bool withFleet);
