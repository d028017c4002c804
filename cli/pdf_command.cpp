// The pdf command's drawing: the printed page as a PDF. It runs in the
// drawing program, tavrolin-cli-draw.
#include "cli/cli_common.h"
#include "cli/drawing_commands.h"
#include "cli/puzzle_drawing.h"
#include "print/page_pdf.h"

int drawPdf(const Arguments& arguments)
{
    return drawPuzzleInto(PDF_COMMAND, arguments, [](PuzzleSession& session, const std::string& output, const WriteOptions& options) {
        if (auto error = writePagePdf(session.puzzle(), output, options)) {
            reportWriteFailure(output, *error);
            return EXIT_USAGE_OR_FILE;
        }
        return EXIT_OK;
    });
}
