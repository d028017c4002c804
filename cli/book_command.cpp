// The book command's drawing: a printable collection of puzzles with their
// answers. It runs in the drawing program, tavrolin-cli-draw.
#include "cli/cli_common.h"
#include "cli/drawing_commands.h"
#include "cli/offscreen_gui.h"
#include "exact/solution_count.h"
#include "generator/puzzle_rating.h"
#include "print/book_pdf.h"

namespace {

// The puzzle's answer and caption, or why it cannot be in a book.
std::optional<std::string> bookEntry(const PuzzleState& loaded, int number, BookPuzzle& entry)
{
    // The count and the rating both take this composed part, so the printed answer and the printed
    // level belong to the same puzzle.
    const ComposedPuzzle composed = composedPart(loaded);
    const SolutionCount count = countUpToTwoSolutions(composed);
    if (count.solutions.empty()) return "the puzzle has no solution";
    if (count.solutions.size() > 1) return "the puzzle has more than one solution";
    entry.puzzle = creationState(composed);
    entry.answer = entry.puzzle;
    // Exactly one solution is left here, since both other sizes have returned. Only the cells
    // differ between puzzle and answer.
    entry.answer.cells = count.solutions[0];
    entry.caption = QStringLiteral("No.%1").arg(number);
    const PuzzleRating rating = ratePuzzle(composed);
    // A puzzle the deductions do not finish keeps the bare number, such as "No.3"; it is still
    // accepted into the book.
    if (rating.end == DeductionsEnd::Solved) {
        entry.caption += QStringLiteral("　") + QString::fromUtf8(difficultyNameJapanese(rating.level));
    }
    return std::nullopt;
}

}  // namespace

int drawBook(const Arguments& arguments)
{
    const auto read = readArguments(BOOK_COMMAND, arguments, {FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    const Arguments& names = read->names;
    if (names.size() < 2) return usageError(BOOK_COMMAND, "expects an output file and one or more puzzle files");
    const std::string& output = names[0];
    std::vector<BookPuzzle> book;
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Every puzzle file is compared with the output before it is loaded, so the book cannot
        // replace one of its own sources.
        if (outputRefused(names[i], output, read->writeOptions())) return EXIT_USAGE_OR_FILE;
        PuzzleState state;
        PuzzleSession session(state);
        if (!loadPuzzleOrReport(session, names[i])) return EXIT_USAGE_OR_FILE;
        BookPuzzle entry;
        // names[0] is the output, so the index is already the printed number: names[1] becomes
        // No.1.
        if (auto error = bookEntry(session.puzzle(), int(i), entry)) {
            reportError(names[i], *error);
            return EXIT_USAGE_OR_FILE;
        }
        book.push_back(std::move(entry));
    }
    // Set up only once every puzzle has passed, and it has to stay alive until writeBookPdf
    // returns.
    const OffscreenGuiApplication application;  // for the fonts
    if (auto error = writeBookPdf(book, output, read->writeOptions())) {
        reportWriteFailure(output, *error);
        return EXIT_USAGE_OR_FILE;
    }
    return EXIT_OK;
}
