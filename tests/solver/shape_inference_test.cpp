#include "solver/shape_inference.h"

#include <gtest/gtest.h>

#include "solver/working_state.h"
#include "tests/support/board_pictures.h"

namespace {

struct ShapeCase {
    const char* name;
    Picture picture;
    FleetCounts fleet;
    int shipX, shipY;  // marked ship before the pass
    int expectedPiece;
};

// Test listings show the case's name instead of its bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class InferShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(InferShapes, ShapesTheShipCell)
{
    const ShapeCase& c = GetParam();
    PuzzleState state = makePuzzle(c.picture, c.fleet);
    buildWorkingState(state);
    markShip(state, c.shipX, c.shipY);
    ASSERT_EQ(state.solveStatus, STATUS_NONE);
    inferShapes(state);
    EXPECT_EQ(state.cells[c.shipX][c.shipY].piece, c.expectedPiece);
}

const Picture SEA_ALL_ROUND = {".....", "..~..", ".~.~.", "..~..", "....."};
const Picture SEA_ON_THREE_SIDES = {".....", ".....", ".~.~.", "..~..", "....."};
const Picture TWO_MIDDLES_ABOVE = {
    "..........", "..M.......", "..M.......", "..........", "..........",
    "..........", "..........", "..........", "..........", ".........."};

const ShapeCase SHAPE_CASES[] = {
    {"SeaAllRoundMakesASubmarine", SEA_ALL_ROUND, {1, 1, 0, 0, 0}, 3, 3, PIECE_SINGLE},
    {"SeaOnThreeSidesWhileSubmarinesAreLeftDecidesNothing", SEA_ON_THREE_SIDES, {1, 1, 0, 0, 0}, 3, 3, PIECE_SHIP},
    {"SeaOnThreeSidesWithoutSubmarinesMakesAnEnd", SEA_ON_THREE_SIDES, {0, 1, 0, 0, 0}, 3, 3, PIECE_BOTTOM},
    // The given top end has marked the cell below it a ship already; no
    // destroyer is left, so that cell is a middle at once.
    {"BelowATopWithoutDestroyersIsAMiddle", {"..T..", ".....", ".....", ".....", "....."}, {0, 0, 1, 0, 0}, 3, 2,
     PIECE_MIDDLE},
    {"UnderTwoMiddlesWithoutCarriersIsABottom", TWO_MIDDLES_ABOVE, {0, 0, 0, 1, 0}, 3, 4, PIECE_BOTTOM},
    {"UnderTwoMiddlesWithACarrierLeftDecidesNothing", TWO_MIDDLES_ABOVE, {0, 0, 0, 1, 1}, 3, 4, PIECE_SHIP},
};

INSTANTIATE_TEST_SUITE_P(Solver, InferShapes, ::testing::ValuesIn(SHAPE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InferShapesCount, MoreLongShipsShownThanTheFleetHasIsAContradiction)
{
    // Three separate middles, and only two ships of three or more cells.
    // (2, 6), with sea all round, would become a submarine.
    const Picture picture = {".........", ".M..M..M.", ".........", ".........", ".~.......",
                             "~.~......", ".~.......", ".........", "........."};
    PuzzleState state = makePuzzle(picture, {4, 3, 1, 1, 0});
    buildWorkingState(state);
    markShip(state, 2, 6);
    inferShapes(state);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
    EXPECT_EQ(state.cells[2][6].piece, PIECE_SHIP);  // the pass stopped before shaping
}

}  // namespace
