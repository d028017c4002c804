/*
 * Checks the typed text form of a puzzle in both directions: parsing, writing, and loading from
 * files. The text goes in a set order of header, fleet, column numbers and board rows, with an
 * optional player block after them. Parsing gives either a puzzle or one problem with its line and
 * column. What must survive a round trip is the composed part, compared through composedPart, and
 * the written text itself, which has one fixed layout however loosely the input was typed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/composed_puzzle.h"
#include "model/puzzle_file.h"
#include "model/text_puzzle.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/temp_dir.h"

namespace {

// Copies the chars unchanged, so byte-order marks, code page 932 bytes and invalid input reach the
// parser as they are.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

TextPuzzleRead parse(const std::string& text) { return parseTextPuzzle(bytesOf(text)); }

// A text as people type it: comments (one in code page 932), blank lines,
// cells with and without blanks, a byte-order mark, mixed line ends.
const std::string TYPED =
    "\xEF\xBB\xBF# from a magazine\r\n"
    "\n"
    "tavrolin 6x5   # \x96\xe2\x91\xe8\r\n"  // 問題 in code page 932
    "fleet 3 2 1 0 0\n"
    "columns 1 1 3 - 1 0\n"
    "<>.~..  2\n"
    ". . . . . .  1\r\n"
    "\t..^...1   # no blank before the number is needed either\n"
    "..m... -\n"
    "..v.o.  -\n";

TEST(TextPuzzle, ReadsTheComposedPuzzleAsTyped)
{
    // Blanks between cells are optional: the line with a tab, "..^...1", gives six cells and then
    // the number 1. A "-" becomes NO_CLUE, while the 0 under columns stays a real number.
    const TextPuzzleRead read = parse(TYPED);
    ASSERT_TRUE(read.puzzle) << textProblemEnglish(read.problem.kind) << " at " << read.problem.line << ':' << read.problem.column;
    const PuzzleState& state = *read.puzzle;
    EXPECT_EQ(state.editMode, MODE_CREATE);
    const ComposedPuzzle puzzle = composedPart(state);
    EXPECT_EQ(puzzle.width, 6);
    EXPECT_EQ(puzzle.height, 5);
    EXPECT_EQ(puzzle.fleet, (FleetCounts{3, 2, 1, 0, 0}));
    EXPECT_EQ(std::vector<int>(puzzle.colClue.begin() + 1, puzzle.colClue.begin() + 7), (std::vector<int>{1, 1, 3, NO_CLUE, 1, 0}));
    EXPECT_EQ(std::vector<int>(puzzle.rowClue.begin() + 1, puzzle.rowClue.begin() + 6), (std::vector<int>{2, 1, 1, NO_CLUE, NO_CLUE}));
    const std::pair<BoardCell, Piece> given[] = {
        {{1, 1}, PIECE_LEFT}, {{2, 1}, PIECE_RIGHT}, {{4, 1}, PIECE_SEA}, {{3, 3}, PIECE_TOP},
        {{3, 4}, PIECE_MIDDLE}, {{3, 5}, PIECE_BOTTOM}, {{5, 5}, PIECE_SINGLE},
    };
    // The list above shows only that the expected cells are there; the count rules out further
    // given cells. The rows contribute 3, 0, 1, 1 and 2.
    int givenCount = 0;
    for (int x = 1; x <= 6; ++x) {
        for (int y = 1; y <= 5; ++y) givenCount += puzzle.cells[x][y].given;
    }
    EXPECT_EQ(givenCount, 7);
    for (const auto& [cell, piece] : given) EXPECT_EQ(puzzle.cells[cell.x][cell.y], (Cell{piece, 1})) << cell.x << ',' << cell.y;

    // Comments, the byte-order mark and the tab are gone, cells are set apart by single blanks,
    // and each line ends in CR LF.
    EXPECT_EQ(textPuzzleBytes(state), bytesOf("tavrolin 6x5\r\n"
                                              "fleet 3 2 1 0 0\r\n"
                                              "columns 1 1 3 - 1 0\r\n"
                                              "< > . ~ . .  2\r\n"
                                              ". . . . . .  1\r\n"
                                              ". . ^ . . .  1\r\n"
                                              ". . m . . .  -\r\n"
                                              ". . v . o .  -\r\n"));
}

TEST(TextPuzzle, ThePlayersPiecesAreMovesAndStayApartFromTheGivenCells)
{
    const std::string text = TYPED + "player\n. . . . . o\n~ ~ ~ . . .\n. . . . . .\n. . . . . .\n. . . . . .\n";
    const TextPuzzleRead read = parse(text);
    ASSERT_TRUE(read.puzzle);
    const PuzzleState& state = *read.puzzle;
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    // Each filled player cell counts as one move, sea included: one submarine and three seas.
    EXPECT_EQ(state.moveCount, 4);
    EXPECT_EQ(state.cells[6][1], (Cell{PIECE_SINGLE, 0}));
    EXPECT_EQ(state.cells[2][2], (Cell{PIECE_SEA, 0}));
    // The player block must not leak into the composed part, so it equals that of the same text
    // without the block.
    EXPECT_EQ(composedPart(state), composedPart(*parse(TYPED).puzzle));
    EXPECT_EQ(textPuzzleBytes(*parseTextPuzzle(textPuzzleBytes(state)).puzzle), textPuzzleBytes(state));

    const TextPuzzleRead onGiven = parse(TYPED + "player\n. o . . . .\n");
    EXPECT_EQ(onGiven.problem, (TextProblem{12, 3, TextProblemKind::PieceOnGivenCell}));
}

TEST(TextPuzzle, BadTextNamesItsLineAndColumnAndGivesNoPuzzle)
{
    const std::string head = "tavrolin 5x5\nfleet 1 1 0 0 0\ncolumns - - - - -\n";
    const std::string rows = ".....  -\n.....  -\n.....  -\n.....  -\n";
    struct Case {
        std::string text;
        TextProblem problem;
    };
    // Lines and columns count from 1. A line that ends too soon is reported just past its last
    // character: "fleet 1 1 0 0" has 13, so column 14. A bad number is reported where it starts,
    // so "2a" gives column 11 and not that of the a. Missing rows are reported on the line after
    // the last one present. With four cells in a row of five, the number is taken for the fifth
    // cell, hence BadCell at column 7.
    const Case cases[] = {
        {"", {1, 1, TextProblemKind::NoHeader}},
        {"# only a comment\n\n", {3, 1, TextProblemKind::NoHeader}},
        {"tavrolin 10\n", {1, 12, TextProblemKind::NoHeader}},
        {"tavroline 5x5\n", {1, 1, TextProblemKind::NoHeader}},
        {"tavrolin 5x21\n", {1, 12, TextProblemKind::BadSize}},
        {"tavrolin 4x5\n", {1, 10, TextProblemKind::BadSize}},
        {"tavrolin 5x5 x\n", {1, 14, TextProblemKind::ExtraText}},
        {"tavrolin 5x5\nfleet 1 1 0 0\n", {2, 14, TextProblemKind::ShortLine}},
        {"tavrolin 5x5\nfleet 1 8 0 0 0\n", {2, 9, TextProblemKind::BadFleetCount}},
        {"tavrolin 5x5\nfleet 16 0 0 0 0\n", {2, 7, TextProblemKind::BadFleetCount}},
        {"tavrolin 5x5\ncolumns 1 1 1 1 1\n", {2, 1, TextProblemKind::NoFleet}},
        {"tavrolin 5x5\nfleet 1 1 0 0 0\ncolumns 1 16 - - -\n", {3, 11, TextProblemKind::BadNumber}},
        {"tavrolin 5x5\nfleet 1 1 0 0 0\ncolumns 1 2a - - -\n", {3, 11, TextProblemKind::BadNumber}},
        {"tavrolin 5x5\nfleet 1 1 0 0 0\ncolumns 1 - -\n", {3, 14, TextProblemKind::ShortLine}},
        {head + "..x..  -\n", {4, 3, TextProblemKind::BadCell}},
        {head + "....  3\n", {4, 7, TextProblemKind::BadCell}},
        {head + ".....\n", {4, 6, TextProblemKind::ShortLine}},
        {head + ".....  1 2\n", {4, 10, TextProblemKind::ExtraText}},
        {head + "\xE3\x80\x80....  -\n", {4, 1, TextProblemKind::BadCell}},  // a full-width blank
        {head + rows, {8, 1, TextProblemKind::MissingRows}},
        {head + rows + ".....  -\nnotes\n", {9, 1, TextProblemKind::ExtraLine}},
        {head + rows + ".....  -\nplayer\n.....\n", {11, 1, TextProblemKind::MissingRows}},
        {head + rows + ".....  -\nplayer\n.....\n.....\n.....\n.....\n.....\n.....\n", {15, 1, TextProblemKind::ExtraLine}},
    };
    for (const Case& c : cases) {
        const TextPuzzleRead read = parse(c.text);
        // PrintToString shows line ends and odd bytes as escapes, which keeps a failing case
        // readable.
        EXPECT_FALSE(read.puzzle) << testing::PrintToString(c.text);
        EXPECT_EQ(read.problem, c.problem) << testing::PrintToString(c.text) << " got " << read.problem.line << ':'
                                           << read.problem.column << ' ' << textProblemEnglish(read.problem.kind);
    }
}

TEST(TextPuzzle, FilesAreReadWithTheReasonAndWrittenInFull)
{
    TempDir dir;
    const std::string path = dir.file("puzzle.txt");
    const PuzzleState state = *parse(TYPED).puzzle;
    ASSERT_FALSE(writeTextPuzzle(state, path));
    const TextPuzzleLoad load = loadTextPuzzle(path);
    ASSERT_TRUE(load.puzzle);
    EXPECT_EQ(composedPart(*load.puzzle), composedPart(state));

    ASSERT_FALSE(writeFileSafely(path, bytesOf("tavrolin 5x5\nfleet 1 1\n")));
    const TextPuzzleLoad bad = loadTextPuzzle(path);
    EXPECT_FALSE(bad.puzzle);
    EXPECT_EQ(bad.error, (FileFailure{FileProblem::NotPuzzleFile, "line 2, column 10: the line ends before the board does"}));
    // This device never ends, so the loader has to stop at a size limit instead of reading to the
    // end.
    EXPECT_EQ(loadTextPuzzle("/dev/zero").error->problem, FileProblem::TooLarge);
}

// Export then import gives the composed part back, and the text again
// byte for byte.
void expectRoundTrip(const PuzzleState& state, const std::string& name)
{
    const Bytes text = textPuzzleBytes(state);
    const TextPuzzleRead read = parseTextPuzzle(text);
    ASSERT_TRUE(read.puzzle) << name << ": " << textProblemEnglish(read.problem.kind) << " at " << read.problem.line;
    // Comparing the texts alone is not enough: something lost in the first writing would be
    // missing from both. The composed part is compared with the original state instead.
    EXPECT_EQ(composedPart(*read.puzzle), composedPart(state)) << name;
    EXPECT_EQ(textPuzzleBytes(*read.puzzle), text) << name;
}

TEST(TextPuzzle, RoundTripsEveryExampleAndThreeHundredGeneratedPuzzles)
{
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TAVROLIN_EXAMPLES)) {
        PuzzleState state;
        ASSERT_TRUE(loadPuzzleFile(state, entry.path()).loaded) << entry.path();
        expectRoundTrip(state, entry.path());
        ++examples;
    }
    // Without this an empty examples folder would pass, as the loop would check nothing.
    EXPECT_GE(examples, 3);
    int generated = 0;
    // The loop counts puzzles made, not seeds tried: a seed that gives no puzzle is skipped and
    // the next one takes its place.
    for (std::uint64_t seed = 1; generated < 300; ++seed) {
        // Both sides stay within 5 to 20. Seed 1 gives 6 x 12 and seed 3 gives 8 x 10, as 21 % 16
        // is 5; since 7 is odd, 16 seeds in a row go through all heights as well as all widths.
        const int width = 5 + int(seed % 16);
        const int height = 5 + int(seed * 7 % 16);
        const auto made = generatePuzzle(withDefaultFleet(width, height, seed, int(seed % 7), int(seed % 9)));
        if (!made) continue;
        expectRoundTrip(made->puzzle, "seed " + std::to_string(seed));
        ++generated;
    }
}

}  // namespace
