#include "solver/shape_inference.h"

#include <gtest/gtest.h>

#include "solver/working_state.h"
#include "tests/solver/stable_boards.h"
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

// The trials ask the pass, before they mark an undecided cell sea on a board
// it rests on, whether it would act there: a yes to "it rests" must hold
// when the pass is run on the marked board. Stable boards of generated
// puzzles and boards one assumption deeper, where unshaped ship cells and
// middles lie beside undecided cells.
class ShapesAfterSea : public ::testing::TestWithParam<BoardSet> {};

TEST_P(ShapesAfterSea, RestWhereSaidToRest)
{
    const BoardSet& set = GetParam();
    int acting = 0;
    int resting = 0;
    for (const PuzzleState& board : stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells)) {
        const ShipsShown shown = countShipsShown(board);
        for (int x = 1; x <= board.boardWidth; ++x) {
            for (int y = 1; y <= board.boardHeight; ++y) {
                if (board.cells[x][y].piece != PIECE_UNDECIDED) continue;
                PuzzleState marked = board;
                markSea(marked, x, y);
                const PuzzleState before = marked;
                marked.solveStatus = STATUS_NONE;
                marked.progressMade = 0;
                inferShapes(marked);
                const bool rests = marked.solveStatus != STATUS_INVALID && marked.progressMade == 0 &&
                                   sameWorkingState(marked, before);
                if (!rests) ++acting;
                if (shapesRestAfterSea(board, x, y, shown)) {
                    ++resting;
                    EXPECT_TRUE(rests) << "sea at " << x << ", " << y;
                }
            }
        }
    }
    EXPECT_GT(acting, 0);
    EXPECT_GT(resting, 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedBoards, ShapesAfterSea,
                         ::testing::Values(BoardSet{8, 3, 0, 0}, BoardSet{10, 1, 0, 0}, BoardSet{10, 5, 4, 0},
                                           BoardSet{12, 2, 3, 10}, BoardSet{15, 4, 0, 0}, BoardSet{20, 6, 6, 40},
                                           BoardSet{12, 5, 0, 20}, BoardSet{12, 9, 16, 6}, BoardSet{15, 3, 20, 10}));

}  // namespace
