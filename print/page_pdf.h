// The puzzle page as a PDF file, for users without a printer and for tests.
#pragma once

#include <optional>
#include <string>

#include "model/safe_file_writer.h"

struct PuzzleState;

// Draws the page in memory and writes it as a one-page A4 PDF through
// writeFileSafely. A PDF has no unprintable border, so the page's positions
// count from the sheet's top-left corner. Returns why on failure. Needs a
// QGuiApplication for the fonts.
std::optional<FileFailure> writePagePdf(const PuzzleState& state, const std::string& path,
                                        const WriteOptions& options = {});
