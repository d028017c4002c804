// The solve command: the automatic solve of a puzzle file, as the solve
// button runs it, with its outcome and the board it leaves.
#include <chrono>
#include <iostream>

#include "cli/cli_common.h"
#include "model/puzzle_file.h"

namespace {

// A status without a sense of its own gives an empty text, so its line holds just the number and a
// blank.
const char* outcomeSense(Status status)
{
    switch (status) {
    case STATUS_NONE: return "solved";
    case STATUS_INVALID: return "the puzzle is not valid";
    case STATUS_UNSOLVABLE: return "this program cannot solve it";
    case STATUS_ALTERNATIVE: return "the puzzle has another solution (when the circled cell is sea)";
    default: return "";
    }
}

// Solves, prints and then saves, in that order, so the outcome has been printed even when the save
// fails. Only a failed save returns false; an unsolved puzzle does not.
bool printSolve(PuzzleSession& session, const std::optional<std::string>& output, const WriteOptions& writeOptions,
                bool showTime)
{
    // Taken before the solve and read after it, so it has to refer to the session's live state and
    // not to a copy.
    const PuzzleState& puzzle = session.puzzle();
    // The steady clock cannot jump when the system time is set, and the second reading comes
    // before any printing, so only the solve is measured.
    const auto start = std::chrono::steady_clock::now();
    session.solveNow();
    const auto elapsed = std::chrono::steady_clock::now() - start;

    std::cout << "status: " << int(puzzle.solveStatus) << ' ' << outcomeSense(puzzle.solveStatus) << '\n';
    if (puzzle.solveStatus == STATUS_ALTERNATIVE) std::cout << "alt: " << puzzle.altCellX << ' ' << puzzle.altCellY << '\n';
    printTextPicture(puzzle);
    if (showTime) {
        // Goes to standard error because the time changes from run to run; standard output stays
        // comparable between runs.
        std::cerr << "time: " << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << " us\n";
    }
    if (output) {
        // Done whatever the outcome was, not only for a solved puzzle.
        if (auto error = session.save(*output, writeOptions)) {
            reportWriteFailure(*output, *error);
            return false;
        }
    }
    return true;
}

int runSolve(const Arguments& arguments)
{
    // Only -o takes a value; --time and --force are plain switches.
    const auto read = readArguments(SOLVE_COMMAND, arguments, {{"-o", true}, {"--time"}, FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    const Arguments& inputs = read->names;
    if (inputs.empty()) return usageError(SOLVE_COMMAND, "expects a puzzle file");
    const std::optional<std::string> output = read->value("-o");
    // With several inputs each result would be written over the one before it.
    if (output && inputs.size() > 1) return usageError(SOLVE_COMMAND, "-o takes one puzzle file");
    // The list is known to hold a name here, so front() is valid. Asking now avoids a solve whose
    // result could not be saved.
    if (output && outputRefused(inputs.front(), *output, read->writeOptions())) return EXIT_USAGE_OR_FILE;
    const bool showTime = read->has("--time");
    return answerEachPuzzle(inputs, [&](PuzzleSession& session) {
        return printSolve(session, output, read->writeOptions(), showTime);
    });
}

}  // namespace

const CliCommand SOLVE_COMMAND = {
    "solve", "FILE.tvr... [-o OUT.tvr [--force]] [--time]",
    "Solves a puzzle as the solve button does and prints the outcome and the board.",
    "Pieces the player placed are cleared first. The first line is 'status: N' and the outcome's sense\n"
    "(0 solved, 1 not valid, 2 cannot solve, 5 another solution); for 5 a line 'alt: X Y' names the\n"
    "circled cell. Then the board as the text picture, in UTF-8.\n"
    "With two files or more each file's answer is headed by a line '==> FILE <==' (after a blank line\n"
    "but for the first); a file that cannot be read is reported and the others are solved.\n"
    "  -o OUT.tvr  save the solved puzzle (the whole puzzle) as a puzzle file; one puzzle file only\n"
    "  --force     replace OUT.tvr even when it is write-protected\n"
    "  --time      print the solve's wall time in microseconds on standard error\n"
    "The exit status is 0 whenever the solve ran on every file, whatever its outcome.\n",
    runSolve};
