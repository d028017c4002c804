#include "solver/slot_analysis.h"

#include <gtest/gtest.h>

#include "solver/working_state.h"
#include "tests/support/board_pictures.h"

namespace {

// A 10 x 10 board whose columns other than those listed have the number 0
// and whose rows have numbers too small for the analysed ships, so that
// only the listed columns hold slots.
PuzzleState columnsOnly(const std::vector<int>& columns, const std::vector<int>& seaRows, FleetCounts fleet,
                        int columnClue)
{
    Picture picture(10, "..........");
    Clues columnClues(10, 0);
    for (int x : columns) {
        columnClues[x - 1] = columnClue;
        for (int y : seaRows) picture[y - 1][x - 1] = '~';
    }
    PuzzleState state = makePuzzle(picture, fleet, columnClues, Clues(10, 2));
    buildWorkingState(state);
    return state;
}

TEST(AnalyseLargestSlots, IgnoresSubmarinesAndDestroyers)
{
    PuzzleState state = columnsOnly({5}, {1, 9, 10}, {2, 3, 0, 0, 0}, 5);
    const Picture before = boardPicture(state);
    analyseLargestSlots(state);
    EXPECT_EQ(boardPicture(state), before);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
}

TEST(AnalyseLargestSlots, MarksTheOverlapOfTheOnlySlot)
{
    PuzzleState state = columnsOnly({5}, {1, 9, 10}, {0, 0, 0, 0, 1}, 5);  // run of rows 2 to 8
    analyseLargestSlots(state);
    for (int y = 1; y <= 10; ++y) {
        const bool common = y >= 4 && y <= 6;
        EXPECT_EQ(state.cells[5][y].piece, common ? PIECE_SHIP : y >= 2 && y <= 8 ? PIECE_UNDECIDED : PIECE_SEA)
            << "row " << y;
        if (common) {
            EXPECT_EQ(state.cells[4][y].piece, PIECE_SEA);
            EXPECT_EQ(state.cells[6][y].piece, PIECE_SEA);
        }
    }
}

TEST(AnalyseLargestSlots, SlotOfTenCellsHasNoCommonCell)
{
    PuzzleState state = columnsOnly({5}, {}, {0, 0, 0, 0, 1}, 5);
    const Picture before = boardPicture(state);
    analyseLargestSlots(state);
    EXPECT_EQ(boardPicture(state), before);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
}

TEST(AnalyseLargestSlots, RunOneShorterThanTheShipCountsByItsLine)
{
    // Rows 2 to 5 of column 5: four cells, in a column that could take five.
    PuzzleState state = columnsOnly({5}, {1, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 1}, 5);
    analyseLargestSlots(state);
    for (int y = 2; y <= 5; ++y) EXPECT_EQ(state.cells[5][y].piece, PIECE_SHIP) << "row " << y;
}

TEST(AnalyseLargestSlots, CloseRunsInNeighbouringColumnsAreOneIndependentSlot)
{
    // Two carriers; runs of rows 1 to 7 in two columns.
    PuzzleState neighbours = columnsOnly({4, 5}, {8, 9, 10}, {0, 0, 0, 0, 2}, 5);
    analyseLargestSlots(neighbours);
    EXPECT_EQ(neighbours.solveStatus, STATUS_INVALID);

    PuzzleState apart = columnsOnly({4, 6}, {8, 9, 10}, {0, 0, 0, 0, 2}, 5);
    analyseLargestSlots(apart);
    EXPECT_EQ(apart.solveStatus, STATUS_NONE);
    for (int y = 3; y <= 5; ++y) EXPECT_EQ(apart.cells[4][y].piece, PIECE_SHIP) << "row " << y;
}

TEST(AnalyseLargestSlots, SlotsJustEnoughForTwoKindsMarkTheShorterOverlap)
{
    // One four-cell ship and one cruiser left and two runs of rows 1 to 5:
    // each run holds one of them, so at least a cruiser, which covers row 3
    // wherever it lies in the run.
    PuzzleState state = columnsOnly({3, 7}, {6, 7, 8, 9, 10}, {0, 0, 1, 1, 0}, 4);
    analyseLargestSlots(state);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    for (int x : {3, 7}) {
        EXPECT_EQ(state.cells[x][3].piece, PIECE_SHIP) << "column " << x;
        EXPECT_EQ(state.cells[x][2].piece, PIECE_UNDECIDED) << "column " << x;
    }
}

// A board of sea but for runs in the columns listed, from row 1 down.
struct LongRun {
    int column, length, clue;
};

PuzzleState seaBut(int size, const std::vector<LongRun>& runs, FleetCounts fleet)
{
    Picture picture(std::size_t(size), std::string(std::size_t(size), '~'));
    Clues columns(std::size_t(size), 0);
    for (const LongRun& run : runs) {
        columns[std::size_t(run.column - 1)] = run.clue;
        for (int y = 1; y <= run.length; ++y) picture[std::size_t(y - 1)][std::size_t(run.column - 1)] = '.';
    }
    PuzzleState state = makePuzzle(picture, fleet, columns);
    buildWorkingState(state);
    return state;
}

// A run takes as many ships as fit in it, not one of each kind: the
// analysis finds no contradiction where they fit, and marks only what every
// way of placing them covers.
struct RoomCase {
    const char* what;
    int size;
    std::vector<LongRun> runs;
    FleetCounts fleet;
    std::vector<BoardCell> ships;  // the cells the analysis marks
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.what; }

class RoomForEveryShip : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomForEveryShip, NoContradictionWhereTheShipsFit)
{
    const RoomCase& c = GetParam();
    PuzzleState state = seaBut(c.size, c.runs, c.fleet);
    Picture expected = boardPicture(state);
    for (const BoardCell& cell : c.ships) expected[std::size_t(cell.y - 1)][std::size_t(cell.x - 1)] = 'x';
    analyseLargestSlots(state);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(state), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomForEveryShip,
    ::testing::Values(
        // Eight cells hold the four-cell ship and a cruiser, five cells the
        // other cruiser, which covers their middle.
        RoomCase{"ship and a shorter one in one run", 10, {{5, 8, 7}, {8, 5, 4}}, {0, 0, 2, 1, 0}, {{8, 3}}},
        RoomCase{"two cruisers in one run", 10, {{5, 7, 6}}, {0, 0, 2, 0, 0}, {}},
        RoomCase{"four cruisers in one run", 15, {{5, 15, 12}}, {0, 0, 4, 0, 0}, {}}));

// Runs in three neighbouring columns: the first makes the second
// dependent, so the third is independent again. Sea splitting the first run
// into cells too few for a slot frees the second, which takes the third's
// independence: one independent slot left for two cruisers.
TEST(SlotSummary, CountsASeaMarkAlongTheChainOfNeighbours)
{
    PuzzleState state =
        makePuzzle({"...~~", "...~~", "...~~", "~..~~", "~~~~~"}, {0, 0, 2, 0, 0}, {3, 3, 3, 0, 0}, {1, 1, 1, 1, 0});
    buildWorkingState(state);
    SlotSummary summary;
    summary.build(state);
    EXPECT_EQ(summary.totals(), (SlotTotals{2, 3, 0}));
    EXPECT_TRUE(summary.restsAfterSea(state, 3, 1));  // the last run still has room for one cruiser

    EXPECT_EQ(summary.totalsAfterSea(state, 1, 2), (SlotTotals{1, 2, 0}));
    EXPECT_FALSE(summary.restsAfterSea(state, 1, 2));
    EXPECT_FALSE(summary.surelyRestsAfterSea(1, 2));  // the loss reaches the third column
    EXPECT_FALSE(summary.surelyRestsAfterAnySea());
    PuzzleState marked = state;
    markSea(marked, 1, 2);
    marked.solveStatus = STATUS_NONE;
    analyseLargestSlots(marked);
    EXPECT_EQ(marked.solveStatus, STATUS_INVALID);
}

// Sea that takes independence from slots of later columns, not only from
// its own: the quick test must count those too. Four-cell ships; the long
// runs of column 1 and 4 cannot share a ship with a neighbour, those of
// three cells can.
struct ChainLoss {
    const char* what;
    Picture picture;
    Clues columns;
    FleetCounts fleet;
    int seaX, seaY;
};

void PrintTo(const ChainLoss& c, std::ostream* out) { *out << c.what; }

class SlotSummaryLoss : public ::testing::TestWithParam<ChainLoss> {};

TEST_P(SlotSummaryLoss, QuickTestSeesTheLossAlongTheChain)
{
    const ChainLoss& c = GetParam();
    PuzzleState state = makePuzzle(c.picture, c.fleet, c.columns);
    buildWorkingState(state);
    SlotSummary summary;
    summary.build(state);
    ASSERT_TRUE(summary.restsAfterSea(state, 1, 1));  // a mark that changes nothing
    EXPECT_FALSE(summary.restsAfterSea(state, c.seaX, c.seaY));
    EXPECT_FALSE(summary.surelyRestsAfterSea(c.seaX, c.seaY));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotSummaryLoss,
    ::testing::Values(
        // The long run of column 1, cut short, takes both slots of column 2.
        ChainLoss{"next column",
                  {".~~.~", "..~.~", "..~.~", "..~.~", ".~~.~", "..~.~", "..~.~", "..~.~", ".~~.~", "~~~~~"},
                  {4, 4, 0, 4, 0},
                  {0, 0, 0, 3, 0},
                  1, 8},
        // Column 1's slot goes; column 2's, free again, takes both of column 3's.
        ChainLoss{"column after next",
                  {"...~~", "~~.~~", "~~.~~", "..~~~", "..~~~", "...~~", "~~.~~", "...~~", "~~~~~", "..~~~"},
                  {4, 4, 4, 0, 0},
                  {0, 0, 0, 2, 0},
                  1, 5}));

}  // namespace
