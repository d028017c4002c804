// The one paint of the client area, shared by the window and the png
// command: the deferred reset and clear, then the whole screen drawn from
// the puzzle state with blocks of the sprite sheet.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "play/assistance.h"
#include "play/paint_preparation.h"
#include "view/display_options.h"
#include "view/sprite_layout.h"

class QPainter;

inline QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// The art compiled into the program (":/art/<name>.png").
QImage loadArt(const char* name);

// The font of the status line and the fleet labels: a fixed-pitch Japanese
// gothic, so that the padded status messages are all one width.
QFont screenTextFont();

// While the automatic solve works: how long it has run and that Esc stops
// it, right of the title, over the teal there. Not part of the screen of a
// finished solve, nor of the png command's picture.
void paintSolveProgress(QPainter& painter, int seconds);

// The keyboard's cursor: a frame inside the cell's block.
void paintKeyCursor(QPainter& painter, const ScreenRect& cell);

// The marks of the hint and mistake commands: a red cross over each wrong
// piece, a fuchsia frame in the hinted cell, and the notice for the player
// in the teal band under the column numbers. Not part of the classic
// screen, nor of the png command's picture.
void paintAssistance(QPainter& painter, const PuzzleState& state, const Assistance& assistance);

// The display options the user turned on, in the solving modes: the line
// numbers whose line holds as many ship cells drawn silver, more drawn red;
// and, right of the title, how many whole ships of each length are on the
// board against the fleet's count (silver when all are there, red when
// there are more). Not part of the classic screen, nor of the png
// command's picture.
void paintDisplayOptions(QPainter& painter, const PuzzleState& state, const DisplayOptions& options);

// A note of the program's own on the status line, in the status messages'
// colour, where the status shows none.
void paintStatusNote(QPainter& painter, const std::string& note);

// Draws the whole client area, after the paint's deferred jobs have run
// (PuzzleSession::preparePaint), clearing it first when they say so.
void paintView(QPainter& painter, const PuzzleState& state, const PaintPreparation& preparation);
