// The png command's drawing: the window's client area for a puzzle, painted
// off screen with the window's own paint, at the size the window would give
// it. It runs in the drawing program, tavrolin-cli-draw.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "cli/cli_common.h"
#include "cli/drawing_commands.h"
#include "cli/puzzle_drawing.h"
#include "view/board_painter.h"

int drawPng(const Arguments& arguments)
{
    return drawPuzzleInto(PNG_COMMAND, arguments, [](PuzzleSession& session, const std::string& output, const WriteOptions& options) {
        const PuzzleState& puzzle = session.puzzle();
        const ScreenSize client = fittedClientSize(puzzle, CLASSIC_DECORATION);
        QImage image(client.width, client.height, QImage::Format_RGB32);
        image.fill(toQColor(TEAL));
        {
            QPainter painter(&image);
            paintView(painter, puzzle, session.preparePaint());
        }
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter encoder(&png, "png");
        if (!encoder.write(image)) {
            reportError(output, "cannot encode the image (" + encoder.errorString().toStdString() + ")");
            return EXIT_USAGE_OR_FILE;
        }
        if (auto error = writeFileSafely(output, Bytes(png.data().begin(), png.data().end()), options)) {
            reportWriteFailure(output, *error);
            return EXIT_USAGE_OR_FILE;
        }
        return EXIT_OK;
    });
}
