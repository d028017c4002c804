// The puzzle page as a PDF file, for users without a printer and for tests.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "model/safe_file_writer.h"

class QPainter;
class QPdfWriter;
struct PuzzleState;

// An A4 PDF without border drawn in memory: `draw` paints with a painter
// begun on the writer (and may start new pages through it); then the
// whole PDF is written through writeFileSafely. Returns why on failure.
// Needs a QGuiApplication for the fonts.
std::optional<FileFailure> writeA4Pdf(const QString& title, const std::string& path, const WriteOptions& options,
                                      const std::function<void(QPdfWriter& writer, QPainter& painter)>& draw);

// Draws the page in memory and writes it as a one-page A4 PDF through
// writeFileSafely. A PDF has no unprintable border, so the page's positions
// count from the sheet's top-left corner. Returns why on failure. Needs a
// QGuiApplication for the fonts.
std::optional<FileFailure> writePagePdf(const PuzzleState& state, const std::string& path,
                                        const WriteOptions& options = {});
