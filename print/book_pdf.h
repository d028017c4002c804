// A book of puzzles as an A4 PDF: the puzzles in their order, as many to a
// sheet as fit at a readable size (one a sheet at 20 x 20), each under its
// caption, then the answer sheets with the solutions small. Every figure is
// the printed page's own drawing, scaled.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/puzzle_state.h"
#include "model/safe_file_writer.h"

struct BookPuzzle {
    PuzzleState puzzle;  // as composed: its numbers, given cells and fleet
    PuzzleState answer;  // the same with its solution on the board
    QString caption;     // its number and level, above it
};

// Draws the book in memory and writes it through writeFileSafely. Returns
// why on failure. Needs a QGuiApplication for the fonts.
std::optional<FileFailure> writeBookPdf(const std::vector<BookPuzzle>& puzzles, const std::string& path,
                                        const WriteOptions& options = {});
