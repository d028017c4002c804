// The commands that read a puzzle file and show or export it.
#include <iostream>

#include "cli/cli_common.h"
#include "model/text_export.h"

namespace {

// Indexed by the puzzle's editMode, so the order must follow the values of that field.
const char* const MODE_NAMES[] = {"creation", "solving", "solving, moves made", "solved"};
// Indexed like the fleet table, where entry k counts the ships of k + 1 cells: submarines at 0,
// carriers at 4.
const char* const FLEET_NAMES[FLEET_KINDS] = {"submarines", "destroyers", "cruisers", "four-cell ships", "carriers"};

// Reads entries 1 to length, as board lines are counted from 1. The numbers 3, none, 0 give "3 -
// 0": a zero is a real number and must stay distinct from a line without one.
std::string clueList(const LineTable& clues, int length)
{
    std::string text;
    for (int i = 1; i <= length; ++i) {
        if (i > 1) text += ' ';
        text += clues[i] == NO_CLUE ? "-" : std::to_string(clues[i]);
    }
    return text;
}

// The status message without the blanks that pad it for the screen.
std::string trimmedStatus(Status status)
{
    std::string message = statusMessage(status);
    const std::string fullWidthBlank = "　";
    // Goes round again after each cut because the two kinds of blank can follow each other in any
    // order. The wide one takes several bytes in UTF-8, so it is compared and removed as a whole.
    // A message of blanks only ends up empty, which ends the loop too.
    for (;;) {
        if (!message.empty() && message.back() == ' ') {
            message.pop_back();
        } else if (message.ends_with(fullWidthBlank)) {
            message.resize(message.size() - fullWidthBlank.size());
        } else {
            return message;
        }
    }
}

int runShow(const Arguments& arguments)
{
    const auto read = readArguments(SHOW_COMMAND, arguments, {});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.size() != 1) return usageError(SHOW_COMMAND, "expects one puzzle file");
    // The state is declared before the session built on it, so it is destroyed after it.
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, read->names[0])) return EXIT_USAGE_OR_FILE;
    const PuzzleState& puzzle = session.puzzle();

    // The casts make the stream print numbers even where a field has a character-sized type.
    std::cout << "size: " << int(puzzle.boardWidth) << " x " << int(puzzle.boardHeight) << '\n'
              << "mode: " << int(puzzle.editMode) << " (" << MODE_NAMES[puzzle.editMode] << ")\n"
              << "fleet:";
    // Runs from the longest ship down to the submarines; the last entry, k = 0, ends the line
    // instead of adding a comma.
    for (int k = FLEET_KINDS - 1; k >= 0; --k) {
        std::cout << ' ' << FLEET_NAMES[k] << ' ' << puzzle.fleet[k].count << (k > 0 ? "," : "\n");
    }
    std::cout << "column numbers: " << clueList(puzzle.colClue, puzzle.boardWidth) << '\n'
              << "row numbers: " << clueList(puzzle.rowClue, puzzle.boardHeight) << '\n'
              << "moves: " << puzzle.moveCount << '\n'
              << "status: " << int(puzzle.solveStatus);
    const std::string message = trimmedStatus(puzzle.solveStatus);
    // An empty message adds no blank, so the line then ends right after the status number.
    std::cout << (message.empty() ? "" : " ") << message << '\n';
    printTextPicture(puzzle);
    return EXIT_OK;
}

int runText(const Arguments& arguments)
{
    const auto read = readArguments(TEXT_COMMAND, arguments, {FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.size() != 2) return usageError(TEXT_COMMAND, "expects a puzzle file and an output file");
    const std::string& input = read->names[0];
    const std::string& output = read->names[1];
    // Asked before the puzzle is loaded, so a refused output file ends the command with nothing
    // read or written.
    if (outputRefused(input, output, read->writeOptions())) return EXIT_USAGE_OR_FILE;
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, input)) return EXIT_USAGE_OR_FILE;
    // The write hands back a value only when it failed; an empty result means success.
    if (auto error = writeTextExport(session.puzzle(), output, read->writeOptions())) {
        reportWriteFailure(output, *error);
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}

}  // namespace

const CliCommand SHOW_COMMAND = {
    "show", "FILE.tvr", "Prints a puzzle: size, mode, fleet, line numbers, status and the board.",
    "The board is printed as the text picture, in UTF-8; '-' stands for a line without a number.\n", runShow};

const CliCommand TEXT_COMMAND = {
    "text", "FILE.tvr OUT.txt [--force]", "Writes the puzzle as a text picture (code page 932, CR LF line ends).",
    "The file is the same as the one the window's text export writes. An existing OUT.txt is replaced;\n"
    "a write-protected one only with --force.\n",
    runText};
