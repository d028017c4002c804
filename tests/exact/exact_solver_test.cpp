// The exact solver against the independent brute-force counter and board
// check: counts, boards, conditions asked for one at a time, and cancel.
#include "exact/exact_solver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "exact/direct_search.h"
#include "exact/solution_count.h"
#include "generator/seeded_random.h"
#include "tests/exact/puzzle_families.h"
#include "tests/oracle/board_check.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

constexpr int COUNT_LIMIT = 3;

TEST(ExactSolver, CountsAndBoardsAgreeWithTheBruteForceCounter)
{
    int compared = 0;
    int withoutSolution = 0;
    int unique = 0;
    int several = 0;
    for (const PuzzleFamily& family : FAMILIES) {
        for (const PuzzleState& puzzle : puzzlesOf(family)) {
            CellTable first{};
            const int expected = countSolutions(puzzle, COUNT_LIMIT, &first);
            const SolutionCount count = countExactSolutions(composedPart(puzzle), COUNT_LIMIT);
            const std::string where = std::to_string(family.width) + "x" + std::to_string(family.height) +
                                      " puzzle " + std::to_string(compared);
            ASSERT_FALSE(count.stopped);
            ASSERT_EQ(int(count.solutions.size()), expected) << where;
            for (std::size_t i = 0; i < count.solutions.size(); ++i) {
                EXPECT_EQ(findSolutionFault(withBoard(puzzle, count.solutions[i])), std::nullopt) << where;
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_NE(boardPicture(withBoard(puzzle, count.solutions[i])),
                              boardPicture(withBoard(puzzle, count.solutions[j])))
                        << where;
                }
            }
            if (expected == 1) {
                EXPECT_EQ(boardPicture(withBoard(puzzle, count.solutions[0])), boardPicture(withBoard(puzzle, first)))
                    << where;
            }
            ++compared;
            withoutSolution += expected == 0;
            unique += expected == 1;
            several += expected > 1;
        }
    }
    // The table covers every kind of answer.
    EXPECT_GE(compared, 250);
    EXPECT_GE(withoutSolution, 20);
    EXPECT_GE(unique, 20);
    EXPECT_GE(several, 20);
}

// A puzzle with several solutions: a piece asked for on a cell is found
// exactly when the brute-force counter finds a solution with that cell
// given, the ring around the board included.
TEST(ExactSolver, PieceConditionsAgreeWithGivenCells)
{
    for (const std::uint64_t seed : {3, 11}) {
        const PuzzleState puzzle = generatePuzzle(withDefaultFleet(5, 5, seed, 6, 0)).value().puzzle;
        ASSERT_EQ(countSolutions(puzzle, 2), 2);
        ExactSolver exact(composedPart(puzzle));
        for (int x = 0; x <= 6; ++x) {
            for (int y = 0; y <= 6; ++y) {
                for (int piece = PIECE_SINGLE; piece <= PIECE_SEA; ++piece) {
                    const bool onBoard = isInterior(puzzle, x, y);
                    PuzzleState given = puzzle;
                    if (onBoard) given.cells[x][y] = Cell{Piece(piece), 1};
                    const bool expected = onBoard ? countSolutions(given, 1) == 1 : piece == PIECE_SEA;
                    const ExactAnswer answer = exact.solve(exact.puzzleConditions() + exact.piece(x, y, piece));
                    EXPECT_EQ(answer == ExactAnswer::Found, expected) << x << ", " << y << " piece " << piece;
                    if (answer == ExactAnswer::Found && onBoard) {
                        EXPECT_EQ(exact.solution()[x][y].piece, piece);
                    }
                }
            }
        }
    }
}

// Line numbers left out one at a time over one encoding; "another
// solution" asked with a guard that is retired afterwards.
TEST(ExactSolver, LineNumbersSwitchOffAndGuardsRetire)
{
    const PuzzleState puzzle = generatePuzzle(withDefaultFleet(6, 6, 5, 0, 1)).value().puzzle;
    ExactSolver exact(composedPart(puzzle));
    ASSERT_EQ(exact.solve(exact.puzzleConditions()), ExactAnswer::Found);
    const CellTable first = exact.solution();
    for (int line = 1; line <= 12; ++line) {
        Conditions conditions;
        PuzzleState unclued = puzzle;
        for (int x = 1; x <= 6; ++x) {
            if (x != line) conditions += exact.columnCount(x, puzzle.colClue[x]);
        }
        for (int y = 1; y <= 6; ++y) {
            if (y + 6 != line) conditions += exact.rowCount(y, puzzle.rowClue[y]);
        }
        (line <= 6 ? unclued.colClue[line] : unclued.rowClue[line - 6]) = NO_CLUE;
        for (int x = 1; x <= 6; ++x) {
            for (int y = 1; y <= 6; ++y) {
                if (puzzle.cells[x][y].given == 1) conditions += exact.piece(x, y, puzzle.cells[x][y].piece);
            }
        }
        ASSERT_EQ(exact.solve(conditions), ExactAnswer::Found);
        const Conditions differs = exact.differsFrom(exact.solution());
        const int found = exact.solve(conditions + differs) == ExactAnswer::Found ? 2 : 1;
        exact.retire(differs);
        EXPECT_EQ(found, countSolutions(unclued, 2)) << "line " << line;
    }
    EXPECT_EQ(exact.check(first, exact.puzzleConditions()), ExactAnswer::Found);
}

// The direct search checks the same boards.
TEST(ExactSolver, ChecksCompleteBoards)
{
    const GeneratedPuzzle generated = generatePuzzle(withDefaultFleet(7, 7, 9, 2, 3)).value();
    const PuzzleState& puzzle = generated.puzzle;
    ExactSolver exact(composedPart(puzzle));
    DirectSearch search(composedPart(puzzle), 1'000'000);
    EXPECT_EQ(exact.check(generated.solution, exact.puzzleConditions()), ExactAnswer::Found);
    EXPECT_EQ(search.check(generated.solution), ExactAnswer::Found);
    SeededRandom random(4);
    int faulty = 0;
    for (int trial = 0; trial < 200; ++trial) {
        CellTable board = generated.solution;
        for (int n = 1 + random.below(2); n > 0; --n) {
            board[1 + random.below(7)][1 + random.below(7)].piece = pieceForItem(1 + random.below(7));
        }
        const bool solution = !findSolutionFault(withBoard(puzzle, board));
        EXPECT_EQ(exact.check(board, exact.puzzleConditions()) == ExactAnswer::Found, solution) << "trial " << trial;
        EXPECT_EQ(search.check(board) == ExactAnswer::Found, solution) << "trial " << trial;
        faulty += !solution;
    }
    EXPECT_GT(faulty, 100);
    CellTable unfinished = generated.solution;
    unfinished[4][4].piece = PIECE_UNDECIDED;
    EXPECT_EQ(exact.check(unfinished, {}), ExactAnswer::NoSolution);
    EXPECT_EQ(search.check(unfinished), ExactAnswer::NoSolution);
}

// What the loader or a program may hand over never crashes the encoding
// nor the direct search; a puzzle that cannot be met has no solution.
TEST(ExactSolver, ImpossiblePuzzlesHaveNoSolution)
{
    for (const PuzzleState& puzzle : impossiblePuzzles()) {
        const SolutionCount count = countExactSolutions(composedPart(puzzle), 2);
        EXPECT_FALSE(count.stopped);
        EXPECT_TRUE(count.solutions.empty()) << boardPicture(puzzle)[0];
        EXPECT_EQ(DirectSearch(composedPart(puzzle), 1'000'000).solve(), ExactAnswer::NoSolution) << boardPicture(puzzle)[0];
    }
    // Every row numbered, one number raised: the rows hold a ship cell more
    // than the fleet. Counting alone would take a long search to refute it.
    PuzzleState oneCellTooMany = generatePuzzle(withDefaultFleet(20, 20, 3)).value().puzzle;
    ++oneCellTooMany.rowClue[7];
    EXPECT_TRUE(countExactSolutions(composedPart(oneCellTooMany), 1).solutions.empty());
    EXPECT_EQ(DirectSearch(composedPart(oneCellTooMany), 10).solve(), ExactAnswer::NoSolution);

    ExactSolver exact(composedPart(makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0})));
    EXPECT_EQ(exact.solve(exact.columnCount(6, 0)), ExactAnswer::NoSolution);
    EXPECT_EQ(exact.solve(exact.piece(3, 3, 99)), ExactAnswer::NoSolution);
    EXPECT_EQ(exact.solve(exact.piece(3, 3, PIECE_SHIP)), ExactAnswer::Found);
}

TEST(ExactSolver, EmptyFleetHasTheAllSeaBoardOnly)
{
    const PuzzleState puzzle = makePuzzle(Picture(5, "....."), {0, 0, 0, 0, 0});
    const SolutionCount count = countExactSolutions(composedPart(puzzle), 2);
    ASSERT_EQ(count.solutions.size(), 1U);
    EXPECT_EQ(boardPicture(withBoard(puzzle, count.solutions[0])), Picture(5, "~~~~~"));
}

TEST(ExactSolver, FirstShipThatIsSeaInTheOtherInScanOrder)
{
    PuzzleState a = makePuzzle({"..o..", ".....", "o....", ".....", "....."}, {0, 0, 0, 0, 0});
    PuzzleState b = makePuzzle({"~~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~~"}, {0, 0, 0, 0, 0});
    // Column 1 comes before column 3: (1, 3) first.
    EXPECT_EQ(firstShipThatIsSeaIn(a.cells, b.cells), (BoardCell{1, 3}));
    EXPECT_EQ(firstShipThatIsSeaIn(b.cells, a.cells), std::nullopt);
}

// A conflict limit stops a hard query with nothing decided; the same query
// without it answers. A cancelled token is not a limit reached.
TEST(ExactSolver, ConflictLimitGivesUpAHardQuery)
{
    // Every number of a 13 x 13 board and no given cell: many near solutions.
    const GeneratedPuzzle generated = generatePuzzle(withDefaultFleet(13, 13, 1)).value();
    ExactSolver exact(composedPart(generated.puzzle));
    exact.fix(exact.puzzleConditions());
    EXPECT_EQ(exact.solve(exact.differsFrom(generated.solution), 1), ExactAnswer::Stopped);
    EXPECT_EQ(exact.stopReason(), StopReason::GaveUp);
    EXPECT_NE(exact.solveOnce(exact.differsFrom(generated.solution)), ExactAnswer::Stopped);

    CancelToken cancel;
    cancel.cancel();
    ExactSolver cancelled(composedPart(generated.puzzle), &cancel);
    EXPECT_EQ(cancelled.solve(cancelled.puzzleConditions(), 1000), ExactAnswer::Stopped);
    EXPECT_EQ(cancelled.stopReason(), StopReason::Cancelled);
}

TEST(ExactSolver, CancelStopsAQueryAndIsNeverACount)
{
    // Countless solutions: counting up to a huge limit runs until cancelled.
    const ComposedPuzzle open = composedPart(makePuzzle(Picture(20, std::string(20, '.')), {8, 6, 3, 2, 1}));
    CancelToken cancel;
    SolutionCount count;
    std::thread counter([&] { count = countExactSolutions(open, 1'000'000, &cancel); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto asked = std::chrono::steady_clock::now();
    cancel.cancel();
    counter.join();
    EXPECT_EQ(count.stopped, StopReason::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));

    ExactSolver exact(open, &cancel);
    EXPECT_EQ(exact.solve(exact.puzzleConditions()), ExactAnswer::Stopped);
}

}  // namespace
