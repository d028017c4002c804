// The command that writes the printed page as a PDF.
#include "cli/cli_common.h"
#include "cli/offscreen_gui.h"
#include "print/page_pdf.h"

namespace {

int runPdf(const Arguments& arguments)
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

}  // namespace

const CliCommand PDF_COMMAND = {
    "pdf", "FILE.tvr OUT.pdf [--force]", "Writes the printed page as a one-page A4 PDF.",
    "The page is the one the window prints, in the same physical units; a PDF has no unprintable border,\n"
    "so its positions count from the sheet's top-left corner. An existing OUT.pdf is replaced;\n"
    "a write-protected one only with --force.\n",
    runPdf};
