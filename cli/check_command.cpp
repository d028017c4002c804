// The check command: how many solutions a puzzle file's puzzle has (none,
// one, or two and more), answered by the exact solver, with the solutions.
#include <chrono>
#include <iostream>

#include "cli/cli_common.h"
#include "exact/solution_count.h"

namespace {

// Returns true whatever the count is, so for answerEachPuzzle only a file that cannot be loaded
// makes the check fail.
bool printCheck(PuzzleSession& session, bool showTime)
{
    const PuzzleState& puzzle = session.puzzle();
    const auto start = std::chrono::steady_clock::now();
    // The search stops at two solutions, so the size is 0, 1 or 2, and 2 stands for "two or more".
    // The clock covers composedPart and the count, not the loading or the printing.
    const std::vector<CellTable> solutions = countUpToTwoSolutions(composedPart(puzzle)).solutions;
    const auto elapsed = std::chrono::steady_clock::now() - start;

    std::cout << "solutions: " << (solutions.size() == 2 ? "2+" : std::to_string(solutions.size())) << '\n';
    for (const CellTable& solution : solutions) {
        // A copy of the loaded puzzle with only its cells replaced, so the session's own puzzle
        // stays as it was.
        PuzzleState shown = puzzle;
        shown.cells = solution;
        printTextPicture(shown);
    }
    if (solutions.size() == 2) {
        // The order of the arguments matters: the cell is a ship in the first picture printed and
        // sea in the second. value() throws when there is no such cell, so this relies on the two
        // solutions differing that way.
        const BoardCell differ = firstShipThatIsSeaIn(solutions[0], solutions[1]).value();
        std::cout << "differ: " << differ.x << ' ' << differ.y << '\n';
    }
    // The time goes to standard error, so the answer on standard output reads the same with and
    // without --time.
    if (showTime) {
        std::cerr << "time: " << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << " us\n";
    }
    return true;
}

int runCheck(const Arguments& arguments)
{
    const auto read = readArguments(CHECK_COMMAND, arguments, {{"--time"}});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.empty()) return usageError(CHECK_COMMAND, "expects a puzzle file");
    const bool showTime = read->has("--time");
    return answerEachPuzzle(read->names, [&](PuzzleSession& session) { return printCheck(session, showTime); });
}

}  // namespace

const CliCommand CHECK_COMMAND = {
    "check", "FILE.tvr... [--time]",
    "Counts the solutions of a puzzle with the exact solver: none, one, or two and more.",
    "Pieces the player placed are ignored. The first line is 'solutions: 0', 'solutions: 1' or\n"
    "'solutions: 2+'; then each solution found (two at most) as the text picture, in UTF-8. For 2+ a\n"
    "line 'differ: X Y' names the first cell, column by column, that is a ship in the first solution\n"
    "and sea in the second.\n"
    "With two files or more each file's answer is headed by a line '==> FILE <==' (after a blank line\n"
    "but for the first); a file that cannot be read is reported and the others are checked.\n"
    "  --time  print the check's wall time in microseconds on standard error\n"
    "The exit status is 0 whenever the check ran on every file, whatever it found.\n",
    runCheck};
