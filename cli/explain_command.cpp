// The explain command: the solution as the program's deductions find it,
// one line per decided cell with the step it belongs to and why.
#include <chrono>
#include <iostream>

#include "cli/cli_common.h"
#include "play/solve_explanation.h"
#include "play/step_words.h"

namespace {

// The kind of deduction, as the tool names it.
const char* reasonKind(StepReason reason)
{
    // Several reasons share one label, and the default gives "rule: ship". A new StepReason
    // therefore gets that label without any warning unless it is given a case here.
    switch (reason) {
    case StepReason::LineSatisfied:
    case StepReason::LineFull:
    case StepReason::LineNeedsAll:
    case StepReason::OneSpareCell: return "rule: line";
    case StepReason::AllShipsPlaced:
    case StepReason::FleetSlots: return "rule: fleet";
    case StepReason::SeaTrial:
    case StepReason::ShipTrial:
    case StepReason::TrialCompletes: return "trial: one-cell";
    case StepReason::PairTrial: return "trial: two-cell";
    case StepReason::LineBound: return "trial: bound";
    case StepReason::PlacementCovers:
    case StepReason::PlacementCompletes: return "placement";
    case StepReason::FullSearch: return "full search";
    default: return "rule: ship";
    }
}

const char* endText(DeductionsEnd end)
{
    // There is no default, so a compiler can warn about a DeductionsEnd without a case.
    // BeyondDeductions leaves the switch for the return below, which also gives the function a
    // result on every path.
    switch (end) {
    case DeductionsEnd::Solved: return "solved";
    case DeductionsEnd::NotUnique: return "not unique";
    case DeductionsEnd::NoSolution: return "no solution";
    case DeductionsEnd::BeyondDeductions: break;
    }
    return "beyond the deductions";
}

int runExplain(const Arguments& arguments)
{
    const auto read = readArguments(EXPLAIN_COMMAND, arguments, {{"--time"}});
    if (!read) return EXIT_USAGE_OR_FILE;
    // Exactly one file is taken, so the output never needs the file headings that answerEachPuzzle
    // prints.
    if (read->names.size() != 1) return usageError(EXPLAIN_COMMAND, "expects one puzzle file");
    // A reference into `read`, which lives until the function returns.
    const std::string& input = read->names[0];
    const bool showTime = read->has("--time");

    PuzzleState state;
    PuzzleSession session(state);
    if (!loadPuzzleOrReport(session, input)) return EXIT_USAGE_OR_FILE;
    const auto start = std::chrono::steady_clock::now();
    // Only the composed part is explained, so pieces the player placed give the deductions no
    // help. The clock stops before the steps are put into words and printed.
    const PuzzleExplanation explanation = explainPuzzle(composedPart(session.puzzle()));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    int number = 0;
    for (const ExplainedStep& step : explanation.steps) {
        ++number;
        // Built once for the step and repeated on each of its cells' lines, so every line can be
        // read alone.
        const std::string why = std::string(reasonKind(step.reason.kind)) + ' ' + longReason(step);
        // A step without cells still uses up a number and gets a line. If step 3 decides nothing,
        // it prints "step 3: - - - " and its reason, and the next step is 4. The test looks at the
        // cells and not at the reason, so it holds for any kind of step.
        if (step.cells.empty()) std::cout << "step " << number << ": - - - " << why << '\n';
        for (const DecidedCell& decided : step.cells) {
            std::cout << "step " << number << ": " << decided.cell.x << ' ' << decided.cell.y << ' '
                      << pieceWord(decided.piece) << ' ' << why << '\n';
        }
    }
    // Printed even when there are no steps, so the last line on standard output always tells how
    // the deductions ended.
    std::cout << endText(explanation.end) << '\n';
    if (showTime) {
        std::cerr << "time: " << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << " us\n";
    }
    return EXIT_OK;
}

}  // namespace

const CliCommand EXPLAIN_COMMAND = {
    "explain", "FILE.tvr [--time]",
    "Shows the solution as the program's deductions find it, step by step, each with its reason.",
    "Solves the composed puzzle (pieces the player placed are ignored) as the solve button does and\n"
    "prints one line per cell a step decided: 'step N: X Y PIECE KIND WORDS'. PIECE is sea, single,\n"
    "top, bottom, left, right, middle, or ship for a ship cell whose shape a later step decides.\n"
    "KIND says what decided it: 'rule: line' (a line's number), 'rule: ship' (the pieces around it),\n"
    "'rule: fleet' (the fleet), 'trial: one-cell' or 'trial: two-cell' (an assumption that runs into\n"
    "a contradiction), 'trial: bound' (the most a line without a number can take; its step decides\n"
    "no cell and prints '- - -'), 'placement' (the placements of the longest ship left). WORDS say\n"
    "why, in Japanese. Cells of one step share its number. The last line is 'solved', 'not unique',\n"
    "'no solution' or 'beyond the deductions'.\n"
    "  --time  print the explanation's wall time in microseconds on standard error\n"
    "The exit status is 0 whenever the explanation ran, whatever it found.\n",
    runExplain};
