// The puzzle page as a PDF file, for users without a printer and for tests.
#pragma once

#include <QString>
#include <optional>

struct PuzzleState;

// Writes the page as a one-page A4 PDF. A PDF has no unprintable border, so
// the page's positions count from the sheet's top-left corner. An existing
// file is replaced only once the new one is complete. Returns the reason on
// failure. Needs a QGuiApplication for the fonts.
std::optional<QString> writePagePdf(const PuzzleState& state, const QString& path);
