// The random fleet placements: a placement they find keeps every rule, the
// same stream finds the same one, and a fleet called unfit does not fit.
#include "generator/fleet_placement.h"

#include <gtest/gtest.h>

#include "exact/solution_count.h"
#include "generator/seeded_random.h"
#include "tests/oracle/board_check.h"

namespace {

struct FleetCase {
    int width, height;
    FleetCounts fleet;
};

// No clue is set here. The fleet is written after the reset, so that the case's counts stand
// whatever the reset puts there.
PuzzleState withoutNumbers(const FleetCase& c)
{
    PuzzleState puzzle;
    puzzle.boardWidth = std::int8_t(c.width);
    puzzle.boardHeight = std::int8_t(c.height);
    resetPuzzle(puzzle);
    for (int k = 0; k < FLEET_KINDS; ++k) puzzle.fleet[k].count = c.fleet[k];
    return puzzle;
}

TEST(FleetPlacementTest, PlacesFleetsThatFillTheirBoardsTightly)
{
    // A ship of length n, with the free cells it needs to its right and below, takes 2 x (n + 1)
    // cells of a board grown by one row and one column. Nine submarines on 5 x 5 take 9 x 4 = 36
    // of 6 x 6 = 36, so a tenth cannot go in.
    const FleetCase cases[] = {
        {5, 5, {9, 0, 0, 0, 0}}, {5, 5, {0, 0, 0, 3, 0}}, {6, 5, {5, 0, 2, 0, 0}}, {5, 20, {0, 0, 0, 0, 7}},
    };
    for (const FleetCase& c : cases) {
        EXPECT_TRUE(fleetHasRoom(c.width, c.height, c.fleet));
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SeededRandom random(seed);
            PlacementSearch search;
            // A search may use up its 20000 without finding a board, so up to 200 are tried on the
            // same stream. An exhausted one would mean that no placement exists, which is untrue
            // of these fleets.
            for (int tries = 0; tries < 200 && !search.board; ++tries) {
                search = placeFleetAtRandom(c.width, c.height, c.fleet, random, 20000);
                ASSERT_FALSE(search.exhausted) << c.width << "x" << c.height << " seed " << seed;
            }
            ASSERT_TRUE(search.board.has_value()) << c.width << "x" << c.height << " seed " << seed;
            PuzzleState placed = withoutNumbers(c);
            placed.cells = *search.board;
            EXPECT_EQ(findSolutionFault(placed), std::nullopt) << c.width << "x" << c.height << " seed " << seed;

            // The same seed gives the same draws, so this loop ends at the try that ended the one
            // above and needs no limit of its own.
            SeededRandom same(seed);
            PlacementSearch again;
            while (!again.board) again = placeFleetAtRandom(c.width, c.height, c.fleet, same, 20000);
            EXPECT_EQ(*again.board, *search.board);
        }
    }
}

TEST(FleetPlacementTest, ScattersTheDefaultFleetsAndRepeatsThemFromTheSameStream)
{
    for (const auto& [width, height] : {std::pair{5, 5}, std::pair{10, 10}, std::pair{7, 12}, std::pair{20, 20}}) {
        const FleetCase c{width, height, defaultFleet(width, height)};
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SeededRandom random(seed);
            const std::optional<CellTable> scattered = scatterFleet(width, height, c.fleet, random);
            ASSERT_TRUE(scattered.has_value()) << width << "x" << height << " seed " << seed;
            PuzzleState placed = withoutNumbers(c);
            placed.cells = *scattered;
            EXPECT_EQ(findSolutionFault(placed), std::nullopt) << width << "x" << height << " seed " << seed;
            for (int x = 0; x < TABLE_SIZE; ++x) {
                for (int y = 0; y < TABLE_SIZE; ++y) {
                    // The table can go straight into PuzzleState::cells: the board's own cells are
                    // not given, the ring around them is.
                    EXPECT_EQ((*scattered)[x][y].given, isInterior(placed, x, y) ? 0 : 1) << x << ", " << y;
                }
            }
            SeededRandom same(seed);
            EXPECT_EQ(scatterFleet(width, height, c.fleet, same), scattered);
        }
    }
    // A fleet with no placement at all ends in nothing.
    SeededRandom random(1);
    EXPECT_EQ(scatterFleet(5, 5, {1, 0, 0, 3, 0}, random), std::nullopt);
}

TEST(FleetPlacementTest, AFleetCalledUnfitHasNoPlacement)
{
    // Each has room by the count of cells, but no placement.
    const FleetCase withRoom[] = {{5, 5, {1, 0, 0, 3, 0}}, {5, 5, {0, 1, 1, 1, 1}}, {5, 6, {9, 1, 0, 0, 0}}};
    for (const FleetCase& c : withRoom) {
        EXPECT_TRUE(fleetHasRoom(c.width, c.height, c.fleet));
        SeededRandom random(1);
        // An exhausted search has tried everything, unlike one that ran out of its budget. The
        // exact solver then confirms the result by another way.
        EXPECT_TRUE(placeFleetAtRandom(c.width, c.height, c.fleet, random, 1000000).exhausted);
        EXPECT_TRUE(countExactSolutions(composedPart(withoutNumbers(c)), 1).solutions.empty());
    }
    EXPECT_FALSE(fleetHasRoom(5, 5, {10, 0, 0, 0, 0}));
    // By the count of cells this fleet takes 15 x 4 + 7 x (6 + 8 + 10 + 12) = 312: more than 17 x
    // 17 = 289, but within the 18 x 18 = 324 of the next board.
    EXPECT_FALSE(fleetHasRoom(16, 16, {15, 7, 7, 7, 7}));
    EXPECT_TRUE(fleetHasRoom(17, 17, {15, 7, 7, 7, 7}));
}

}  // namespace
