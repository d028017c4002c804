// The pdf command's drawing: the printed page as a PDF. It runs in the
// drawing program, tavrolin-cli-draw.
#include "cli/cli_common.h"
#include "cli/drawing_commands.h"
#include "cli/offscreen_gui.h"
#include "print/page_pdf.h"

int drawPdf(const Arguments& arguments)
{
    const auto read = readArguments(PDF_COMMAND, arguments, {FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.size() != 2) return usageError(PDF_COMMAND, "expects a puzzle file and an output file");
    const std::string& output = read->names[1];
    if (outputRefused(read->names[0], output, read->writeOptions())) return EXIT_USAGE_OR_FILE;
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, read->names[0])) return EXIT_USAGE_OR_FILE;

    const OffscreenGuiApplication application;  // for the page's fonts
    if (auto error = writePagePdf(session.puzzle(), output, read->writeOptions())) {
        reportWriteFailure(output, *error);
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}
