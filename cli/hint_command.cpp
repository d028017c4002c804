// The hint command: the player's wrong pieces, or the next cell the
// program's deductions decide with its reason, or that the board is solved.
#include <iostream>

#include "cli/cli_common.h"
#include "play/hint.h"

namespace {

// The kind of the hint decides which of its other fields are read: the list of wrong pieces, the
// cell with its piece, or only the sentence from hintText. Each kind starts its output with a word
// of its own, so a script can tell the answers apart by that word.
void printHint(const PuzzleSession& session)
{
    const Hint hint = findHint(session.puzzle());
    switch (hint.kind) {
    case Hint::WrongPieces:
        for (const BoardCell& cell : hint.wrong) std::cout << "wrong: " << cell.x << ' ' << cell.y << '\n';
        break;
    case Hint::Cell:
        // A decided cell takes two lines: sea at column 3, row 5 prints 'hint: 3 5 sea', and the
        // reason follows on the next line.
        std::cout << "hint: " << hint.cell.x << ' ' << hint.cell.y << ' ' << pieceWord(hint.piece) << '\n'
                  << "reason: " << hintReasonName(hint) << ' ' << hintText(hint) << '\n';
        break;
    case Hint::Solved: std::cout << "solved\n"; break;
    case Hint::PiecesConflict: std::cout << "conflict: " << hintText(hint) << '\n'; break;
    case Hint::NotUnique: std::cout << "not-unique: " << hintText(hint) << '\n'; break;
    case Hint::NoSolution: std::cout << "no-solution: " << hintText(hint) << '\n'; break;
    }
}

// Needs at least one file name. The callback returns true for each kind of hint, since a puzzle
// without a solution is an answer here and not a failure of the command.
int runHint(const Arguments& arguments)
{
    const auto read = readArguments(HINT_COMMAND, arguments, {});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.empty()) return usageError(HINT_COMMAND, "expects a puzzle file");
    return answerEachPuzzle(read->names, [](PuzzleSession& session) {
        printHint(session);
        return true;
    });
}

}  // namespace

// Defined below runHint because it stores that function; runHint in turn names the command through
// the header's declaration.
const CliCommand HINT_COMMAND = {
    "hint", "FILE.tvr...",
    "Gives the player a hint: a wrong piece, or the next cell the deductions decide and why.",
    "Looks at the board as it is: the composed puzzle and the player's pieces. Prints a line\n"
    "'wrong: X Y' for each piece of the player's that no solution has; or else 'hint: X Y PIECE'\n"
    "(PIECE one of sea, single, top, bottom, left, right, middle), the next cell the program's\n"
    "deductions decide, and a line 'reason: KIND SENTENCE' saying why; or 'solved' when the board\n"
    "is complete and a solution. A puzzle without a solution prints 'no-solution', pieces that no\n"
    "one solution holds together 'conflict', and a board on which no undecided cell is the same in\n"
    "every solution 'not-unique'.\n"
    "With two files or more each file's answer is headed by a line '==> FILE <==' (after a blank line\n"
    "but for the first); a file that cannot be read is reported and the others are answered.\n"
    "The exit status is 0 whenever the hint ran on every file.\n",
    runHint};
