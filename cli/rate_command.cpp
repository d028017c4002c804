// The rate command: how hard a puzzle is, from what the program's
// deductions need to solve it.
#include <iostream>

#include "cli/cli_common.h"
#include "generator/puzzle_rating.h"

namespace {

// Words for the outcomes that carry no level. Solved is listed instead of a default case, so a
// compiler can warn when an enumerator has no case here; it gives an empty text, which printRating
// never asks for.
const char* unratedText(DeductionsEnd end)
{
    switch (end) {
    case DeductionsEnd::NotUnique: return "not unique";
    case DeductionsEnd::NoSolution: return "no solution";
    case DeductionsEnd::BeyondDeductions: return "beyond the deductions";
    case DeductionsEnd::Solved: break;
    }
    return "";
}

void printRating(const PuzzleSession& session)
{
    const PuzzleRating rating = ratePuzzle(composedPart(session.puzzle()));
    // Decides both the level line and the score line: the level and the score are read only when
    // the deductions reached the end.
    const bool rated = rating.end == DeductionsEnd::Solved;
    std::cout << "level: " << (rated ? difficultyName(rating.level) : unratedText(rating.end)) << '\n';
    if (rated) std::cout << "score: " << rating.score << '\n';
    const StepCounts& steps = rating.steps;
    // Printed for an unrated puzzle as well, where the counts show how much was tried before the
    // deductions ended. A reader of the output must therefore expect these lines with or without a
    // score line before them.
    std::cout << "rule rounds: " << steps.ruleRounds << '\n'
              << "rule steps: " << steps.ruleSteps << '\n'
              << "one-cell trials: " << steps.oneCellTrials << '\n'
              << "two-cell trials: " << steps.twoCellTrials << '\n'
              << "bound trials: " << steps.boundTrials << '\n'
              << "placements: " << steps.placements << '\n';
}

// The callback returns true even for a puzzle that gets no level, because that is a result of the
// rating and not a failure of the command.
int runRate(const Arguments& arguments)
{
    const auto read = readArguments(RATE_COMMAND, arguments, {});
    if (!read) return EXIT_USAGE_OR_FILE;
    if (read->names.empty()) return usageError(RATE_COMMAND, "expects a puzzle file");
    return answerEachPuzzle(read->names, [](PuzzleSession& session) {
        printRating(session);
        return true;
    });
}

}  // namespace

// By the scoring the help describes, 4 rule rounds alone score 8 and are easy, while 3 rounds and
// 1 one-cell trial score 6 + 10 = 16 and are medium. The numbers in this text have to be changed
// together with the rating itself.
const CliCommand RATE_COMMAND = {
    "rate", "FILE.tvr...", "Rates how hard a puzzle is, from what the program's deductions need to solve it.",
    "Solves the composed puzzle (pieces the player placed are ignored) with the program's deductions and\n"
    "counts their steps. The first line is 'level: L', L one of easy, medium, hard, expert, or 'not\n"
    "unique', 'no solution' or 'beyond the deductions' for a puzzle that cannot be rated. A rated puzzle\n"
    "prints 'score: N'; then one line per kind of step with its count: 'rule rounds' (rounds of the\n"
    "rule passes), 'rule steps', 'one-cell trials', 'two-cell trials', 'bound trials' (lines without a\n"
    "number), 'placements'. The score is 2 per rule round, 10 per one-cell or bound trial, 20 per\n"
    "two-cell trial and 100 per placement step; expert needs the placement search, easy scores below\n"
    "10, medium below 40, hard from 40.\n"
    "With two files or more each file's answer is headed by a line '==> FILE <==' (after a blank line\n"
    "but for the first); a file that cannot be read is reported and the others are rated.\n"
    "The exit status is 0 whenever the rating ran on every file, whatever it found.\n",
    runRate};
