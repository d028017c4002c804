// The pdf command's drawing: the printed page as a PDF. It runs in the
// drawing program, tavrolin-cli-draw.
#include "cli/cli_common.h"
#include "cli/drawing_commands.h"
#include "cli/offscreen_gui.h"
#include "print/page_pdf.h"

int drawPdf(const Arguments& arguments)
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
