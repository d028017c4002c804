// The commands between puzzle files and plain-text puzzles.
#include "cli/cli_common.h"
#include "model/text_puzzle.h"

namespace {

// Both commands take an input and an output file and --force.
std::optional<CommandArguments> readInputAndOutput(const CliCommand& command, const Arguments& arguments)
{
    auto read = readArguments(command, arguments, {FORCE_OPTION});
    if (!read) return std::nullopt;
    if (read->names.size() != 2) {
        // The status that usageError returns is dropped, as this function can only answer with an
        // empty optional. Both callers turn that into EXIT_USAGE_OR_FILE without a further
        // message.
        usageError(command, "expects an input file and an output file");
        return std::nullopt;
    }
    if (outputRefused(read->names[0], read->names[1], read->writeOptions())) return std::nullopt;
    return read;
}

// Works without a session: the text becomes a puzzle in memory, which is saved directly. The
// output is written only after the whole text was read well, so bad text leaves an existing output
// file as it was.
int runImport(const Arguments& arguments)
{
    const auto read = readInputAndOutput(IMPORT_COMMAND, arguments);
    if (!read) return EXIT_USAGE_OR_FILE;
    const TextPuzzleLoad load = loadTextPuzzle(read->names[0]);
    // The error is read only when there is no puzzle, so a load without a puzzle must carry one.
    if (!load.puzzle) {
        // Reported under the input's name; a failed write below is reported under the output's
        // name.
        reportError(read->names[0], load.error->reason);
        return EXIT_USAGE_OR_FILE;
    }
    if (auto error = savePuzzleFile(*load.puzzle, read->names[1], read->writeOptions())) {
        reportWriteFailure(read->names[1], *error);
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}

// The way back from import, but through a session, which loads the puzzle file and reports its own
// failures. The output is not touched until that load has succeeded.
int runExport(const Arguments& arguments)
{
    const auto read = readInputAndOutput(EXPORT_COMMAND, arguments);
    if (!read) return EXIT_USAGE_OR_FILE;
    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, read->names[0])) return EXIT_USAGE_OR_FILE;
    if (auto error = writeTextPuzzle(session.puzzle(), read->names[1], read->writeOptions())) {
        reportWriteFailure(read->names[1], *error);
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}

}  // namespace

const CliCommand IMPORT_COMMAND = {
    "import", "IN.txt OUT.tvr [--force]", "Reads a plain-text puzzle and saves it as a puzzle file.",
    "The text (UTF-8 or code page 932) holds a heading 'tavrolin WxH', 'fleet' with the counts of ships\n"
    "of 1 to 5 cells, 'columns' with each column's number or '-', then a line per row: its cells\n"
    "(. undecided, ~ sea, o ^ v < > m the pieces; these are the given cells) and its number or '-'.\n"
    "An optional 'player' line and a line of cells per row hold the player's pieces. '#' starts a\n"
    "comment. Bad text is refused with its line and column. An existing OUT.tvr is replaced; a\n"
    "write-protected one only with --force.\n",
    runImport};

const CliCommand EXPORT_COMMAND = {
    "export", "IN.tvr OUT.txt [--force]", "Writes a puzzle file as a plain-text puzzle that import reads.",
    "The text holds the composed puzzle and, in solving mode, the player's pieces; see 'import --help'.\n"
    "It is ASCII with CR LF line ends. An existing OUT.txt is replaced; a write-protected one only\n"
    "with --force.\n",
    runExport};
