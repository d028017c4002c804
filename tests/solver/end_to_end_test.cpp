// Whole puzzles from the seeded generator, solved and checked with the
// independent board check, never with the solver's own tables.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "generator/seeded_random.h"
#include "solver/auto_solve.h"
#include "tests/oracle/board_check.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

GeneratedPuzzle generated(int width, int height, std::uint64_t seed, int uncluedLines, int givenCells)
{
    auto puzzle = generatePuzzle(withDefaultFleet(width, height, seed, uncluedLines, givenCells));
    if (!puzzle) throw std::runtime_error("the fleet does not fit");
    return *puzzle;
}

Picture solutionPicture(const GeneratedPuzzle& puzzle)
{
    PuzzleState solved = puzzle.puzzle;
    solved.cells = puzzle.solution;
    return boardPicture(solved);
}

struct KnownPuzzle {
    int width, height;
    std::uint64_t seed;
    int uncluedLines, givenCells;
};

// Test listings show the puzzle instead of its bytes.
void PrintTo(const KnownPuzzle& p, std::ostream* out)
{
    *out << p.width << " x " << p.height << " seed " << p.seed;
}

class KnownSolution : public ::testing::TestWithParam<KnownPuzzle> {};

TEST_P(KnownSolution, IsFoundAndPassesTheBoardCheck)
{
    const KnownPuzzle& p = GetParam();
    const GeneratedPuzzle puzzle = generated(p.width, p.height, p.seed, p.uncluedLines, p.givenCells);
    PuzzleState state = puzzle.puzzle;
    ASSERT_EQ(autoSolve(state), std::nullopt);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(findSolutionFault(state), std::nullopt);
    EXPECT_EQ(boardPicture(state), solutionPicture(puzzle));
}

const KnownPuzzle KNOWN_PUZZLES[] = {
    {5, 5, 5, 0, 3},      {7, 9, 7, 0, 6},      {10, 10, 5, 0, 10},   {10, 10, 49, 4, 15},
    {15, 12, 4, 0, 40},   {20, 20, 76, 0, 100}, {20, 20, 281, 6, 120},
    {20, 20, 18, 0, 150},  // ship pieces on all four edges
};

INSTANTIATE_TEST_SUITE_P(Solver, KnownSolution, ::testing::ValuesIn(KNOWN_PUZZLES), [](const auto& info) {
    const KnownPuzzle& p = info.param;
    return std::to_string(p.width) + "x" + std::to_string(p.height) + "Seed" + std::to_string(p.seed);
});

TEST(KnownSolution, LargestBoardHasShipsOnEveryEdge)
{
    const GeneratedPuzzle puzzle = generated(20, 20, 18, 0, 150);
    const Picture solution = solutionPicture(puzzle);
    auto ship = [&](int x, int y) { return solution[y - 1][x - 1] != '~'; };
    bool top = false, bottom = false, left = false, right = false;
    for (int i = 1; i <= 20; ++i) {
        top |= ship(i, 1);
        bottom |= ship(i, 20);
        left |= ship(1, i);
        right |= ship(20, i);
    }
    EXPECT_TRUE(top && bottom && left && right);
}

// Small puzzles against a count of their solutions by brute force: a
// solved board must be a solution, a second solution must exist when the
// solver says so, and a puzzle without solution is never called solved.
TEST(SmallPuzzles, OutcomesAgreeWithTheSolutionCount)
{
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (const int size : {5, 6}) {
            const GeneratedPuzzle puzzle = generated(size, size, seed, 0, int(seed % 3));
            PuzzleState state = puzzle.puzzle;
            autoSolve(state);
            const int solutions = countSolutions(puzzle.puzzle, 2);
            const std::string where = std::to_string(size) + " seed " + std::to_string(seed);
            if (state.solveStatus == STATUS_NONE || state.solveStatus == STATUS_ALTERNATIVE) {
                EXPECT_EQ(findSolutionFault(state), std::nullopt) << where;
            }
            if (state.solveStatus == STATUS_ALTERNATIVE) {
                EXPECT_EQ(solutions, 2) << where;
            }
            if (solutions == 0) {
                EXPECT_NE(state.solveStatus, STATUS_NONE) << where;
            }
        }
    }
}

// States the puzzle file accepts, however contradictory, are solved to an
// outcome without a read outside a table (the sanitizer build checks).
TEST(SmallPuzzles, RandomComposedStatesAreSafeToSolve)
{
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SeededRandom random(seed);
        PuzzleState state;
        state.boardWidth = std::int8_t(MIN_BOARD_SIZE + random.below(16));
        state.boardHeight = std::int8_t(MIN_BOARD_SIZE + random.below(16));
        resetPuzzle(state);
        for (int k = 0; k < FLEET_KINDS; ++k) state.fleet[k].count = random.below(3) == 0 ? random.below(maxFleetCount(k) + 1) : 0;
        for (int i = 1; i <= MAX_BOARD_SIZE; ++i) {
            state.colClue[i] = random.below(3) == 0 ? NO_CLUE : random.below(16);
            state.rowClue[i] = random.below(3) == 0 ? NO_CLUE : random.below(16);
        }
        for (int n = random.below(30); n > 0; --n) {
            const int x = 1 + random.below(state.boardWidth);
            const int y = 1 + random.below(state.boardHeight);
            state.cells[x][y] = Cell{pieceForItem(1 + random.below(7)), 1};
        }
        autoSolve(state);
        EXPECT_TRUE(state.solveStatus <= STATUS_UNSOLVABLE || state.solveStatus == STATUS_ALTERNATIVE);
    }
}

TEST(DeductionLimits, LimitsNotReachedChangeNothing)
{
    const GeneratedPuzzle puzzle = generated(10, 10, 8, 0, 10);  // needs trials
    PuzzleState plain = puzzle.puzzle;
    autoSolve(plain);
    PuzzleState limited = puzzle.puzzle;
    const CancelToken cancel;
    EXPECT_EQ(autoSolve(limited, {&cancel, 1000}), std::nullopt);
    EXPECT_EQ(boardPicture(limited), boardPicture(plain));
    EXPECT_EQ(limited.solveStatus, plain.solveStatus);
}

TEST(DeductionLimits, CancelStopsALongSolvePromptly)
{
    PuzzleState state = generated(20, 20, 3, 40, 0).puzzle;  // no numbers: the longest kind of solve
    CancelToken cancel;
    std::optional<StopReason> stopped;
    std::thread solver([&] { stopped = autoSolve(state, {&cancel}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto asked = std::chrono::steady_clock::now();
    cancel.cancel();
    solver.join();
    EXPECT_EQ(stopped, StopReason::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
}

// The start-up puzzle, no numbers at all: the trials leave the fleet to the
// placement search.
TEST(DeductionLimits, PlacementSearchGivesUpPastItsLimit)
{
    PuzzleState state;
    state.boardWidth = 7;
    state.boardHeight = 7;
    resetPuzzle(state);
    EXPECT_EQ(autoSolve(state, {nullptr, 0}), StopReason::GaveUp);
    PuzzleState unlimited = state;
    resetPuzzle(unlimited);
    EXPECT_EQ(autoSolve(unlimited), std::nullopt);
}

}  // namespace
