/*
 * Checks the picture of a puzzle drawn with text characters, both as lines and as the code page
 * 932 bytes written to a file. One small example is compared in full; the other tests vary the
 * board size, numbers, fleet and cell contents and look at single lines. Line positions follow
 * from the layout: title, top border, then two lines for each board row, so row y is at index 2 *
 * y, followed by the column numbers, a blank line and the fleet.
 */
#include <gtest/gtest.h>

#include "model/cp932.h"
#include "model/text_export.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_puzzles.h"

namespace {

// The 5 x 5 example: a given destroyer and given sea in the top row, the
// player's submarine, vertical cruiser and sea, four row and four column
// numbers.
PuzzleState examplePuzzle()
{
    PuzzleState state = emptyPuzzle(5, 5);
    state.cells[1][1] = {PIECE_LEFT, 1};
    state.cells[2][1] = {PIECE_RIGHT, 1};
    state.cells[4][1] = {PIECE_SEA, 1};
    state.cells[5][2] = {PIECE_SINGLE, 0};
    state.cells[3][3] = {PIECE_TOP, 0};
    state.cells[3][4] = {PIECE_MIDDLE, 0};
    state.cells[3][5] = {PIECE_BOTTOM, 0};
    state.cells[1][3] = {PIECE_SEA, 0};
    state.colClue = {NO_CLUE, 1, 1, 3, NO_CLUE, 1};
    state.rowClue = {NO_CLUE, 2, 1, 1, 1, NO_CLUE};
    // The lists above fill entries 0 to 5 and leave the rest 0, which is a real clue and not the
    // absence of one, so the tail needs NO_CLUE explicitly.
    for (int i = 6; i < TABLE_SIZE; ++i) state.colClue[i] = state.rowClue[i] = NO_CLUE;
    state.fleet = {{{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 0}}};
    return state;
}

const char* const EXAMPLE_TEXT =
    "簡易タヴロリン３２\r\n"
    "┌─┬─┬─┬─┬─┐\r\n"
    "│⊂│⊃│　│≡│　│  2\r\n"
    "├─┼─┼─┼─┼─┤\r\n"
    "│　│　│　│　│○│  1\r\n"
    "├─┼─┼─┼─┼─┤\r\n"
    "│　│　│∩│　│　│  1\r\n"
    "├─┼─┼─┼─┼─┤\r\n"
    "│　│　│□│　│　│  1\r\n"
    "├─┼─┼─┼─┼─┤\r\n"
    "│　│　│∪│　│　│\r\n"
    "└─┴─┴─┴─┴─┘\r\n"
    "　 1　 1　 3　　　 1\r\n"
    "\r\n"
    "配置される船の数\r\n"
    "⊂□⊃　巡洋艦：　 1\r\n"
    "⊂⊃　　駆逐艦：　 2\r\n"
    "○　　　潜水艦：　 3\r\n";

TEST(TextExport, ExampleComesOutAsItsFourHundredAndFourBytes)
{
    const Bytes bytes = textExportBytes(examplePuzzle());
    ASSERT_EQ(bytes.size(), 404u);
    EXPECT_EQ(bytes, toCp932(EXAMPLE_TEXT));

    // The first row line, byte by byte in code page 932.
    const Bytes rowLine = {0x84, 0xA0, 0x81, 0xBC, 0x84, 0xA0, 0x81, 0xBD, 0x84, 0xA0, 0x81, 0x40, 0x84, 0xA0,
                           0x81, 0xDF, 0x84, 0xA0, 0x81, 0x40, 0x84, 0xA0, ' ',  ' ',  '2',  '\r', '\n'};
    const std::size_t rowStart = 20 + 24;  // after the title and the top border
    EXPECT_TRUE(std::equal(rowLine.begin(), rowLine.end(), bytes.begin() + rowStart));
    // Literal bytes do not depend on toCp932, so they also catch a wrong conversion that both
    // sides of the comparison above would share.
    const Bytes title = {0x8A, 0xC8, 0x88, 0xD5, 0x83, 0x5E, 0x83, 0x94, 0x83, 0x8D,
                         0x83, 0x8A, 0x83, 0x93, 0x82, 0x52, 0x82, 0x51, '\r', '\n'};
    EXPECT_TRUE(std::equal(title.begin(), title.end(), bytes.begin()));
}

TEST(TextExport, BoardWithoutNumbersEndsRowsAtTheLastBar)
{
    PuzzleState state = emptyPuzzle(5, 5);
    state.fleet = {};
    const std::vector<std::string> lines = textPictureLines(state);
    // Title, top border, a row and the border below it five times, column numbers, blank line and
    // fleet heading: 15 lines, which puts the column numbers at index 12.
    ASSERT_EQ(lines.size(), 1u + 1 + 2 * 5 + 1 + 1 + 1);
    EXPECT_EQ(lines[2], "│　│　│　│　│　│");
    std::string blanks;
    // A column without a number still takes two full-width blanks, four bytes, to stay in step
    // with the cells above.
    for (int i = 0; i < 10; ++i) blanks += "　";
    EXPECT_EQ(lines[12], blanks);
    EXPECT_EQ(lines.back(), "配置される船の数");  // an empty fleet lists no ships
}

TEST(TextExport, WidestBoardBorderAndNumbersOfTwoDigits)
{
    PuzzleState state = emptyPuzzle(20, 20);
    state.rowClue[1] = 0;
    state.rowClue[2] = 15;
    state.colClue[20] = 12;
    // Ships are listed from the longest down and zero counts are left out, so entries 4, 1 and 0
    // give the three lines expected below.
    state.fleet = {{{15, 0}, {10, 0}, {0, 0}, {0, 0}, {11, 0}}};
    const std::vector<std::string> lines = textPictureLines(state);
    // Twenty cells and 21 bars or corners make 41 characters of two bytes each.
    EXPECT_EQ(toCp932(lines[1]).size(), 41u * 2);
    EXPECT_TRUE(lines[2].ends_with("│  0"));
    EXPECT_TRUE(lines[4].ends_with("│ 15"));
    EXPECT_TRUE(lines[42].ends_with("　12"));
    const std::vector<std::string> fleetLines(lines.end() - 3, lines.end());
    EXPECT_EQ(fleetLines, (std::vector<std::string>{"⊂□□□⊃空母：　11", "⊂⊃　　駆逐艦：　10", "○　　　潜水艦：　15"}));
}

TEST(TextExport, CellGlyphsByPieceAndGiven)
{
    PuzzleState state = emptyPuzzle(5, 5);
    state.cells[1][1] = {PIECE_SEA, 0};   // the player's sea looks undecided
    state.cells[2][1] = {PIECE_SEA, 1};
    state.cells[3][1] = {PIECE_SHIP, 0};  // shape not settled by the solver
    state.cells[4][1] = {PIECE_SINGLE, 1};
    state.cells[5][1] = {PIECE_MIDDLE, 0};
    EXPECT_EQ(textPictureLines(state)[2], "│　│≡│■│○│□│");
    // Every row keeps four bytes per column, whatever the cells hold.
    EXPECT_EQ(toCp932(textPictureLines(state)[2]).size(), 2u + 5 * 4);
}

TEST(TextExport, WritesTheFileAndReportsAPathThatCannotBeWritten)
{
    TempDir dir;
    const std::string path = dir.file("puzzle.txt");
    ASSERT_FALSE(writeTextExport(examplePuzzle(), path));
    // The limit of 1000 leaves room for the 404 bytes of the example.
    EXPECT_EQ(readFileBytes(path, 1000).bytes, textExportBytes(examplePuzzle()));
    EXPECT_TRUE(writeTextExport(examplePuzzle(), dir.file("missing/puzzle.txt")).has_value());
}

}  // namespace
