/*
 * Checks how the solver's working state is built from a puzzle and kept consistent while cells are
 * marked. buildWorkingState derives ship totals and line bounds and replays the given cells;
 * afterwards markSea, markShip and setShape change a cell, mark what follows for its neighbours
 * and update the counters. A conflict shows as STATUS_INVALID in the state, not as a return value.
 * Each test therefore builds first, and then compares pictures, counters or the status, before or
 * after marks of its own.
 */
#include "solver/working_state.h"

#include <gtest/gtest.h>

#include "tests/support/board_pictures.h"

namespace {

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};
const Picture EMPTY_10X10(10, "..........");

TEST(BuildWorkingState, UncluedPuzzleGetsBoundsFromTheFleet)
{
    PuzzleState state = makePuzzle(EMPTY_10X10, {4, 3, 2, 1, 0});
    buildWorkingState(state);
    EXPECT_EQ(state.totalShipCells, 20);
    EXPECT_EQ(state.shipCellsLeft, 20);
    EXPECT_EQ(state.unknownCells, 100);
    EXPECT_EQ(state.maxShipLength, 4);
    EXPECT_EQ(state.fleet[3].remaining, 1);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    for (int i = 1; i <= 10; ++i) {
        // An unclued line holds 100 plus the most ship cells it can take: the smaller of its
        // length, 10, and the 20 ship cells of the fleet.
        EXPECT_EQ(state.colRemain[i], 110);
        EXPECT_EQ(state.rowRemain[i], 110);
    }
}

TEST(BuildWorkingState, UncluedColumnTakesNothingWhenTheCluesAskForEveryShipCell)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {3, 2, 1, 0, 0}, {4, 3, 3, NO_CLUE, 0});
    buildWorkingState(state);
    EXPECT_EQ(state.colRemain[4], 0);  // 100, made exact by the line sums
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    ContradictionNote note;
    // The scope opens after the build and stays alive through markShip, so the note's first entry
    // comes from that mark.
    const ContradictionScope noting(note);
    markShip(state, 4, 2);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
    ASSERT_TRUE(note.first());
    EXPECT_EQ(note.first()->kind, ContradictionKind::UnnumberedFull);  // it has no number to go over
}

TEST(BuildWorkingState, ShipInUncluedColumnLowersEveryUncluedBound)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {3, 2, 1, 0, 0}, {3, 3, NO_CLUE, NO_CLUE, NO_CLUE});
    buildWorkingState(state);
    // The fleet has 10 ship cells and the clues claim 6, so the three unclued columns share 4,
    // fewer than the 5 cells of a column.
    EXPECT_EQ(state.colRemain[5], 104);
    markShip(state, 3, 1);
    EXPECT_EQ(state.uncluedColShips, 3);
    // The bound drops in columns 4 and 5 too, although the ship is in column 3, because all three
    // draw on the same remaining ship cells.
    for (int x = 3; x <= 5; ++x) EXPECT_EQ(state.colRemain[x], 103) << "column " << x;
    EXPECT_EQ(state.colRemain[1], 3);
}

TEST(MarkSea, LeavesBorderAndSeaAloneAndRefusesShipCells)
{
    PuzzleState state = makePuzzle({"~....", ".....", ".....", ".....", "....."}, {3, 2, 1, 0, 0});
    buildWorkingState(state);
    const PuzzleState before = state;
    // Column 0 and row 6 are border cells around the 5 x 5 board. Marking them has to be harmless,
    // so that callers can mark the neighbours of an edge cell without testing the range.
    markSea(state, 0, 3);
    markSea(state, 3, 6);
    markSea(state, 1, 1);
    EXPECT_EQ(state.unknownCells, before.unknownCells);
    EXPECT_EQ(state.colUnknown, before.colUnknown);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);

    markShip(state, 3, 3);
    markSea(state, 3, 3);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
    // The refused mark raises the contradiction but keeps the ship cell, so the picture still
    // shows what was there before the conflict.
    EXPECT_EQ(state.cells[3][3].piece, PIECE_SHIP);
}

TEST(MarkShip, LeavesShipCellsAloneAndRefusesSea)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {3, 2, 1, 0, 0});
    buildWorkingState(state);
    markShip(state, 3, 3);
    markSea(state, 2, 2);
    // A second mark must not repeat the diagonal marks: (2, 2) stays as it
    // is and (4, 4) is not touched either way.
    const PuzzleState before = state;
    markShip(state, 3, 3);
    EXPECT_EQ(boardPicture(state), boardPicture(before));
    EXPECT_EQ(state.shipCellsLeft, before.shipCellsLeft);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);

    // (2, 2) became sea as a diagonal neighbour of (3, 3), since ships may not touch even at a
    // corner.
    markShip(state, 2, 2);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
    EXPECT_EQ(state.cells[2][2].piece, PIECE_SEA);
}

// One puzzle with given pieces, the status expected after the build, and the number of ships of
// each kind then left to find. The name also becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct GivenCase {
    const char* name;
    Picture picture;
    FleetCounts fleet;
    int expectedStatus;
    FleetCounts expectedRemaining;
};

// Test listings show the case's name instead of its bytes.
void PrintTo(const GivenCase& c, std::ostream* out) { *out << c.name; }

class GivenCells : public ::testing::TestWithParam<GivenCase> {};

TEST_P(GivenCells, AreReplayedAndCountedOnce)
{
    const GivenCase& c = GetParam();
    PuzzleState state = makePuzzle(c.picture, c.fleet);
    buildWorkingState(state);
    EXPECT_EQ(state.solveStatus, c.expectedStatus);
    for (int k = 0; k < FLEET_KINDS; ++k) EXPECT_EQ(state.fleet[k].remaining, c.expectedRemaining[k]) << "kind " << k;
    for (int x = 1; x <= state.boardWidth; ++x) {
        // The flag must follow the picture alone: cells that the replay marks around a given piece
        // are deductions and stay 0.
        for (int y = 1; y <= state.boardHeight; ++y) EXPECT_EQ(state.cells[x][y].given, c.picture[y - 1][x - 1] != '.' ? 1 : 0);
    }
}

// An empty 20 x 20 picture with some rows replaced. Rows are numbered from 1, and each text must
// have 20 characters to keep the picture rectangular.
Picture board20(std::vector<std::pair<int, std::string>> rows)
{
    Picture picture(20, std::string(20, '.'));
    for (auto& [y, text] : rows) picture[y - 1] = text;
    return picture;
}

Picture carrierDownLastColumn()
{
    Picture picture(20, std::string(20, '.'));
    const std::string ship = "TMMMB";
    // Rows 16 to 20 of column 20, so the bottom piece sits in the corner of the board.
    for (int i = 0; i < 5; ++i) picture[15 + i][19] = ship[i];
    return picture;
}

// A ship given whole lowers its kind by one, however many pieces it has: the five pieces of a
// carrier take that count from 1 to 0. In the last case the first submarine is counted, 3 to 2,
// and the second is not, as it lies on a cell that must be sea.
const GivenCase GIVEN_CASES[] = {
    {"TopOnLastRowFacesTheBorder", {".....", ".....", ".....", ".....", "..T.."}, {3, 2, 1, 0, 0}, STATUS_INVALID,
     {3, 2, 1, 0, 0}},
    {"CarrierAlongTheBottomEdge", board20({{20, "...............LMMMR"}}), {8, 6, 3, 2, 1}, STATUS_NONE,
     {8, 6, 3, 2, 0}},
    {"CarrierDownTheRightEdge", carrierDownLastColumn(), {8, 6, 3, 2, 1}, STATUS_NONE, {8, 6, 3, 2, 0}},
    {"CarrierAlongTheTopEdge", board20({{1, "LMMMR..............."}}), {8, 6, 3, 2, 1}, STATUS_NONE, {8, 6, 3, 2, 0}},
    {"DestroyerGivenWhole", {".....", ".LR..", ".....", ".....", "....."}, {3, 2, 1, 0, 0}, STATUS_NONE,
     {3, 1, 1, 0, 0}},
    {"ShipsTouchingAtACorner", {"o....", ".o...", ".....", ".....", "....."}, {3, 2, 1, 0, 0}, STATUS_INVALID,
     {2, 2, 1, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Solver, GivenCells, ::testing::ValuesIn(GIVEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetShape, SingleMarksItsEightNeighboursSea)
{
    PuzzleState state = makePuzzle({".....", ".....", "..o..", ".....", "....."}, {3, 2, 1, 0, 0});
    buildWorkingState(state);
    EXPECT_EQ(boardPicture(state), (Picture{".....", ".~~~.", ".~o~.", ".~~~.", "....."}));
    EXPECT_EQ(state.fleet[0].remaining, 2);
    EXPECT_EQ(state.unknownCells, 25 - 9);
}

TEST(SetShape, EndPieceExtendsTheShipAhead)
{
    PuzzleState state = makePuzzle({".....", ".L...", ".....", ".....", "....."}, {3, 2, 1, 0, 0});
    buildWorkingState(state);
    // The piece makes (3, 2) a ship cell, and that cell's own diagonals carry the sea on to column
    // 4. (4, 2) stays open because the ship may be longer than two.
    EXPECT_EQ(boardPicture(state), (Picture{"~~~~.", "~Lx..", "~~~~.", ".....", "....."}));
    EXPECT_EQ(state.fleet[1].remaining, 2);  // not known to be a destroyer yet
}

TEST(SetShape, MiddleShapedLastCompletesTheCruiserAndTheRestBecomesSea)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {0, 0, 1, 0, 0});
    buildWorkingState(state);
    for (int y = 2; y <= 4; ++y) markShip(state, 2, y);
    setShape(state, 2, 2, PIECE_TOP);
    setShape(state, 2, 4, PIECE_BOTTOM);
    // All three cells are ship and both ends are shaped, yet the cruiser is not counted until its
    // middle has a shape too.
    EXPECT_EQ(state.fleet[2].remaining, 1);
    setShape(state, 2, 3, PIECE_MIDDLE);
    EXPECT_EQ(state.fleet[2].remaining, 0);
    // Columns 4 and 5 are out of reach of the marks around the ship; their cells are sea because
    // no ship is left to place.
    EXPECT_EQ(boardPicture(state), (Picture{"~~~~~", "~T~~~", "~M~~~", "~B~~~", "~~~~~"}));
    EXPECT_EQ(state.unknownCells, 0);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
}

TEST(SetShape, ActsOnlyOnUnshapedShipCells)
{
    PuzzleState state = makePuzzle({".....", "..o..", ".....", ".....", "....."}, {3, 2, 1, 0, 0});
    buildWorkingState(state);
    const PuzzleState before = state;
    // (3, 2) already has its shape and (4, 4) is still undecided; counting either one would take a
    // submarine off the fleet wrongly.
    setShape(state, 3, 2, PIECE_SINGLE);
    setShape(state, 4, 4, PIECE_SINGLE);
    EXPECT_EQ(boardPicture(state), boardPicture(before));
    EXPECT_EQ(state.fleet[0].remaining, before.fleet[0].remaining);
}

// Three middles in a row need an end on both sides, which makes five cells. A four-cell ship has
// only two middles, so it cannot explain them.
TEST(SetShape, CentreOfThreeMiddlesNeedsACarrier)
{
    for (const int carriers : {0, 1}) {
        PuzzleState state = makePuzzle(EMPTY_10X10, {0, 0, 0, 1, carriers});
        buildWorkingState(state);
        for (int x = 3; x <= 5; ++x) markShip(state, x, 5);
        setShape(state, 3, 5, PIECE_MIDDLE);
        setShape(state, 5, 5, PIECE_MIDDLE);
        // The two outer middles raise nothing by themselves, even without a carrier; the
        // contradiction comes with the shape of the centre.
        EXPECT_EQ(state.solveStatus, STATUS_NONE);
        setShape(state, 4, 5, PIECE_MIDDLE);
        EXPECT_EQ(state.solveStatus, carriers == 0 ? STATUS_INVALID : STATUS_NONE) << carriers << " carriers";
    }
}

TEST(CheckLineSums, LinesThatCannotHoldTheShipsLeftRaiseTheContradiction)
{
    // Columns 1 to 4 take 4 ship cells, column 5 at most 5: one short of 10.
    PuzzleState state = makePuzzle(EMPTY_5X5, {3, 2, 1, 0, 0}, {1, 1, 1, 1, NO_CLUE});
    buildWorkingState(state);
    // The build itself compares the line sums with the fleet, so the contradiction is there before
    // any cell is marked.
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
}

}  // namespace
