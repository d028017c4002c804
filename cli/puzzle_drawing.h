// What png and pdf share: one puzzle file in, one drawing out. In the
// drawing program only.
#pragma once

#include <functional>
#include <string>

#include "cli/cli_common.h"

// Writes the drawing to `output` and returns the exit status.
using PuzzleDrawing = std::function<int(PuzzleSession& session, const std::string& output, const WriteOptions& options)>;

// Reads the command's puzzle file and output file (and --force), checks
// that the output may be written, loads the puzzle and starts the
// off-screen application that Qt's fonts need; then `draw` writes it.
int drawPuzzleInto(const CliCommand& command, const Arguments& arguments, const PuzzleDrawing& draw);
