// A book of puzzles as an A4 PDF: the puzzles in their order, as many to a
// sheet as fit at a readable size (one a sheet at 20 x 20), each under its
// caption, then the answer sheets with the solutions small. Every figure is
// the printed page's own drawing, scaled.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/puzzle_state.h"

struct BookPuzzle {
    PuzzleState puzzle;  // as composed: its numbers, given cells and fleet
    PuzzleState answer;  // the same with its solution on the board
    QString caption;     // its number and level, above it
};

// Writes the book; an existing file is replaced only once the new one is
// complete. Returns the reason on failure. Needs a QGuiApplication for the
// fonts.
std::optional<QString> writeBookPdf(const std::vector<BookPuzzle>& puzzles, const QString& path);
