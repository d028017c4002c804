/*
 * Runs one input through the text reader and, once it is accepted, through an encode and decode of
 * the puzzle file and then through the text writer and the reader again. The checks run in that
 * order and the first that fails is returned as a sentence. Nothing is kept between calls.
 */
#include "tests/fuzz/text_puzzle_harness.h"

#include <algorithm>

#include "model/composed_puzzle.h"
#include "model/puzzle_file.h"
#include "model/text_puzzle.h"

std::optional<std::string> checkTextPuzzle(const std::uint8_t* data, std::size_t size)
{
    const Bytes text(data, data + size);
    const TextPuzzleRead read = parseTextPuzzle(text);
    if (!read.puzzle) {
        const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
        if (read.problem.line < 1 || read.problem.line > lines + 1 || read.problem.column < 1 ||
            std::size_t(read.problem.column) > size + 1) {
            return "the problem's place (line " + std::to_string(read.problem.line) + ", column " +
                   std::to_string(read.problem.column) + ") is outside the text";
        }
        return std::nullopt;
    }
    PuzzleState decoded;
    if (auto invalid = decodePuzzleFile(encodePuzzleFile(*read.puzzle), decoded)) {
        return "the read puzzle holds what a puzzle file refuses: " + invalid->reason;
    }
    const Bytes written = textPuzzleBytes(*read.puzzle);
    const TextPuzzleRead again = parseTextPuzzle(written);
    if (!again.puzzle) return std::string("the written text is refused: ") + textProblemEnglish(again.problem.kind);
    if (!(composedPart(*again.puzzle) == composedPart(*read.puzzle))) return "the written text reads another puzzle";
    if (textPuzzleBytes(*again.puzzle) != written) return "the written text is written otherwise after a reread";
    return std::nullopt;
}
