/*
 * Takes one puzzle file through the steps that come before a drawing; the first step that fails
 * ends the command, so the drawing callback is called only with a loaded puzzle.
 */
#include "cli/puzzle_drawing.h"

#include "cli/offscreen_gui.h"

int drawPuzzleInto(const CliCommand& command, const Arguments& arguments, const PuzzleDrawing& draw)
{
    const auto read = readArguments(command, arguments, {FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.size() != 2) return usageError(command, "expects a puzzle file and an output file");
    const std::string& output = read->names[1];
    if (outputRefused(read->names[0], output, read->writeOptions())) return EXIT_USAGE_OR_FILE;
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, read->names[0])) return EXIT_USAGE_OR_FILE;
    // Created after the other checks, so a bad call never starts Qt. It must stay alive until the
    // drawing returns.
    const OffscreenGuiApplication application;
    return draw(session, output, read->writeOptions());
}
