// The png command's drawing: the window's client area for a puzzle, painted
// off screen with the window's own paint, at the size the window would give
// it. It runs in the drawing program, tavrolin-cli-draw.
#include <QImage>
#include <QSaveFile>
#include <QPainter>

#include "cli/cli_common.h"
#include "cli/drawing_commands.h"
#include "cli/offscreen_gui.h"
#include "view/board_painter.h"

int drawPng(const Arguments& arguments)
{
    if (arguments.size() != 2) return usageError(PNG_COMMAND, "expects a puzzle file and an output file");
    if (outputIsInputFile(arguments[0], arguments[1])) return EXIT_USAGE_OR_FILE;
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, arguments[0])) return EXIT_USAGE_OR_FILE;
    const PuzzleState& puzzle = session.puzzle();

    const OffscreenGuiApplication application;  // the fonts need one

    const ScreenSize client = fittedClientSize(puzzle, CLASSIC_DECORATION);
    QImage image(client.width, client.height, QImage::Format_RGB32);
    image.fill(toQColor(TEAL));
    {
        QPainter painter(&image);
        paintView(painter, puzzle, session.preparePaint());
    }
    // Written beside the target first, so a failed write keeps an old image.
    QSaveFile file(QString::fromStdString(arguments[1]));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        reportError(arguments[1], "cannot write the image");
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}
