/*
 * Runs single line deductions on small drawn boards and compares the cells they mark with what the
 * counts of a line or of the fleet force. Each board goes through built, which prepares the
 * working state before a pass is called directly, so no other pass of the solver adds marks of its
 * own. Several cases check restraint instead: the pass must leave cells undecided where the counts
 * allow more than one answer.
 */
#include "solver/line_deductions.h"

#include <gtest/gtest.h>

#include "solver/working_state.h"
#include "tests/support/board_pictures.h"

namespace {

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};

PuzzleState built(const Picture& picture, FleetCounts fleet, const Clues& columns = {}, const Clues& rows = {})
{
    PuzzleState state = makePuzzle(picture, fleet, columns, rows);
    buildWorkingState(state);
    return state;
}

TEST(FillSatisfiedLines, FillsLinesThatTakeNoMoreShipCells)
{
    // Column 2 has the number 0; the unclued column 5 is left no ship cell
    // by the others' numbers.
    PuzzleState state = built(EMPTY_5X5, {3, 2, 1, 0, 0}, {3, 0, 3, 4, NO_CLUE});
    // The fleet has 3 + 2 * 2 + 3 = 10 ship cells and the four numbers add up to 3 + 0 + 3 + 4 =
    // 10, so column 5 gets none. Column 1 still needs 3 ship cells and must stay open.
    fillSatisfiedLines(state);
    for (int y = 1; y <= 5; ++y) {
        EXPECT_EQ(state.cells[2][y].piece, PIECE_SEA);
        EXPECT_EQ(state.cells[5][y].piece, PIECE_SEA);
    }
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
}

TEST(FillSatisfiedLines, MarksTheRestShipOnlyWhenNoUnshapedShipCellIsLeft)
{
    PuzzleState state = built({"~~~~~", "...~~", "~~~~~", "~~~~~", "~~~~~"}, {0, 0, 1, 0, 0});
    // The second half needs the board as it was before the fill, so the first half works on a
    // copy.
    PuzzleState fresh = state;
    fillSatisfiedLines(fresh);  // 3 undecided cells for 3 ship cells
    EXPECT_EQ(boardPicture(fresh)[1], "xxx~~");

    // 2 undecided cells for 2 ship cells, but the unshaped ship cell is open too.
    markShip(state, 1, 2);
    fillSatisfiedLines(state);
    EXPECT_EQ(boardPicture(state)[1], "x..~~");
}

TEST(FillExactLines, ClueEqualToTheUndecidedCellsMakesThemShips)
{
    PuzzleState state = built({".....", ".....", "...~.", ".....", "....."}, {3, 2, 1, 0, 0}, {}, {NO_CLUE, NO_CLUE, 4});
    fillExactLines(state);
    // Each new ship cell also turns its diagonal neighbours to sea, which fills columns 1 to 4 of
    // rows 2 and 4. Column 5 stays open there because its only ship neighbour is straight above or
    // below.
    EXPECT_EQ(boardPicture(state), (Picture{".....", "~~~~.", "xxx~x", "~~~~.", "....."}));
}

TEST(FillExactLines, UncluedBoundIsNotExactUntilTheLineSumsSaySo)
{
    // Column 1 is unclued with 3 undecided cells and bound 3 (value 103).
    PuzzleState state = built({".....", ".....", "~....", "~....", "....."}, {0, 0, 0, 1, 0},
                              {NO_CLUE, 1, 1, 1, 0});
    markSea(state, 1, 5);
    state.colRemain[1] = 103;
    fillExactLines(state);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
}

TEST(OneSpareCellRule, RunLongerThanAnyShipInA5RowColumnMarksOnlyTheSides)
{
    PuzzleState state = built(EMPTY_5X5, {0, 0, 0, 1, 0}, {0, 0, 4, 0, 0});
    oneSpareCellRule(state);
    // With 4 ships in 5 cells, any three cells in a row hold at least two ships, so a cell beside
    // the middle one touches a ship wherever the spare sea falls.
    EXPECT_EQ(boardPicture(state), (Picture{".....", ".~.~.", ".~.~.", ".~.~.", "....."}));
}

TEST(OneSpareCellRule, DoesNotApplyWithTwoSpareCells)
{
    Picture picture(10, "..........");
    picture[0][4] = '~';
    picture[4][4] = '~';
    // Column 5 keeps 8 undecided cells for 6 ships.
    PuzzleState state = built(picture, {4, 3, 2, 1, 0}, {NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE, 6});
    const Picture before = boardPicture(state);
    oneSpareCellRule(state);
    EXPECT_EQ(boardPicture(state), before);
}

TEST(OneSpareCellRule, LongRunForcesTheOtherCellsAndItsEnds)
{
    Picture picture(10, "..........");
    picture[3][4] = '~';  // column 5, row 4
    PuzzleState state = built(picture, {4, 3, 2, 1, 0}, {NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE, 8});
    oneSpareCellRule(state);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    // Nine undecided cells take 8 ships, leaving one sea. The run of rows 5 to 10 is longer than
    // the longest ship, 4, so the sea must fall there and rows 1 to 3 are ships. Sea in row 5 or
    // 10 would leave a ship of 5, so both ends are ships and the sea lies in rows 6 to 9.
    for (int y : {1, 2, 3, 5, 10}) EXPECT_EQ(state.cells[5][y].piece, PIECE_SHIP) << "row " << y;
    for (int y : {6, 7, 8, 9}) EXPECT_EQ(state.cells[5][y].piece, PIECE_UNDECIDED) << "row " << y;
    for (int y : {2, 6, 7, 8, 9}) {
        EXPECT_EQ(state.cells[4][y].piece, PIECE_SEA) << "row " << y;
        EXPECT_EQ(state.cells[6][y].piece, PIECE_SEA) << "row " << y;
    }
}

struct MiddleCase {
    const char* name;
    Picture picture;
    Clues columns;
    Picture expected;
};

// Test listings show the case's name instead of its bytes.
void PrintTo(const MiddleCase& c, std::ostream* out) { *out << c.name; }

class OrientMiddles : public ::testing::TestWithParam<MiddleCase> {};

TEST_P(OrientMiddles, SettlesTheShipThroughTheMiddle)
{
    const MiddleCase& c = GetParam();
    PuzzleState state = built(c.picture, {4, 3, 2, 1, 0}, c.columns);
    orientMiddles(state);
    EXPECT_EQ(boardPicture(state), c.expected);
}

// In the third case the middle itself uses up the column's number 1, so the ship can only run
// along the row.
const MiddleCase MIDDLE_CASES[] = {
    // The given middle has marked its diagonal neighbours sea already.
    {"SeaAboveMakesItHorizontal", {".....", "..~..", "..M..", ".....", "....."}, {},
     {".....", "~~~~~", ".xMx.", "~~~~~", "....."}},
    {"SeaBesideMakesItVertical", {".....", ".....", ".~M..", ".....", "....."}, {},
     {".~.~.", ".~x~.", ".~M~.", ".~x~.", ".~.~."}},
    {"FullColumnMakesItHorizontal", {".....", ".....", "..M..", ".....", "....."}, {NO_CLUE, NO_CLUE, 1},
     {".....", "~~~~~", ".xMx.", "~~~~~", "....."}},
    {"RoomInBothLinesDecidesNothing", {".....", ".....", "..M..", ".....", "....."}, {},
     {".....", ".~.~.", "..M..", ".~.~.", "....."}},
};

INSTANTIATE_TEST_SUITE_P(Solver, OrientMiddles, ::testing::ValuesIn(MIDDLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
