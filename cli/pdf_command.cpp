// The command that writes the printed page as a PDF.
#include "cli/cli_common.h"
#include "cli/offscreen_gui.h"
#include "print/page_pdf.h"

namespace {

int runPdf(const Arguments& arguments)
{
    if (arguments.size() != 2) return usageError(PDF_COMMAND, "expects a puzzle file and an output file");
    if (outputIsInputFile(arguments[0], arguments[1])) return EXIT_USAGE_OR_FILE;
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, arguments[0])) return EXIT_USAGE_OR_FILE;
    const PuzzleState& puzzle = session.puzzle();

    const OffscreenGuiApplication application;  // for the page's fonts
    if (auto error = writePagePdf(puzzle, QString::fromStdString(arguments[1]))) {
        reportError(arguments[1], error->toStdString());
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}

}  // namespace

const CliCommand PDF_COMMAND = {
    "pdf", "FILE.tvr OUT.pdf", "Writes the printed page as a one-page A4 PDF.",
    "The page is the one the window prints, in the same physical units; a PDF has no unprintable border,\n"
    "so its positions count from the sheet's top-left corner. An existing OUT.pdf is replaced.\n",
    runPdf};
