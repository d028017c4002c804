// The puzzle maker: what it makes is unique, solved by the deductions at
// exactly the level asked for, and the same for the same options; what it
// cannot make ends in its error.
#include "generator/puzzle_maker.h"

#include <gtest/gtest.h>

#include <thread>

#include "exact/solution_count.h"
#include "model/puzzle_file.h"
#include "tests/oracle/board_check.h"

namespace {

struct MakerCase {
    int width, height;
    DifficultyLevel level;
    bool removeNumbers;
    std::uint64_t seed;
};

// GoogleTest prints the parameter of a failed case with this operator, which it finds because it
// stands in the namespace of MakerCase.
std::ostream& operator<<(std::ostream& out, const MakerCase& c)
{
    return out << c.width << "x" << c.height << " " << difficultyName(c.level) << (c.removeNumbers ? " fewer numbers" : "")
               << " seed " << c.seed;
}

// The fleet is left unset, so that the maker takes the default one for the size; the test below
// compares the counts with defaultFleet.
MakerOptions optionsOf(const MakerCase& c)
{
    MakerOptions options;
    options.width = c.width;
    options.height = c.height;
    options.level = c.level;
    options.removeNumbers = c.removeNumbers;
    options.seed = c.seed;
    return options;
}

// Compares the pieces on the board alone. The ring is skipped, and so are the given flags, which
// may differ between two boards with the same ships.
bool sameBoard(const PuzzleState& state, const CellTable& solution)
{
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece != solution[x][y].piece) return false;
        }
    }
    return true;
}

class MadePuzzleTest : public ::testing::TestWithParam<MakerCase> {};

// Makes one puzzle and checks it from the outside: the state it opens in, its clues and given
// cells, its one solution by solvers other than the deductions, its rating, and a second run with
// the same options. The hidden board in made.solution is what the given cells and the exact solver
// are held against.
TEST_P(MadePuzzleTest, IsUniqueSolvedAtItsLevelAndRepeatsByteForByte)
{
    const MakerOptions options = optionsOf(GetParam());
    MakerProgress progress;
    const MakerResult result = makePuzzle(options, nullptr, &progress);
    ASSERT_TRUE(result.made.has_value()) << makerErrorMessageEnglish(*result.error);
    // The progress ends on the last stage, all of it done.
    EXPECT_EQ(progress.stage.load(), MakerStage::TakingAway);
    EXPECT_EQ(progress.done.load(), progress.total.load());
    // Attempts count from 1, so a finished run has at least one and no more than the announced
    // limit.
    EXPECT_GE(progress.attempt.load(), 1);
    EXPECT_LE(progress.attempt.load(), progress.attempts.load());
    const MadePuzzle& made = *result.made;
    const PuzzleState puzzle = creationState(made.puzzle);
    EXPECT_EQ(made.level, options.level);

    // Opened in creation mode as a load leaves a file saved in it.
    EXPECT_EQ(puzzle.boardWidth, options.width);
    EXPECT_EQ(puzzle.boardHeight, options.height);
    EXPECT_EQ(puzzle.editMode, MODE_CREATE);
    EXPECT_EQ(puzzle.selectedItem, ITEM_FIRST_NUMBER);
    EXPECT_EQ(puzzle.moveCount, 0);
    EXPECT_EQ(puzzle.solveStatus, STATUS_NONE);
    EXPECT_EQ(puzzle.boardReady, 1);
    EXPECT_EQ(puzzle.resizePending, 1);
    const FleetCounts fleet = defaultFleet(options.width, options.height);
    for (int k = 0; k < FLEET_KINDS; ++k) EXPECT_EQ(puzzle.fleet[k].count, fleet[k]);
    int numbers = 0;
    for (int x = 1; x <= options.width; ++x) {
        numbers += puzzle.colClue[x] != NO_CLUE;
        for (int y = 1; y <= options.height; ++y) {
            const Cell& cell = puzzle.cells[x][y];
            // A given cell has to show the solution's piece. The others must be wholly undecided,
            // so that nothing of the hidden board is left behind in them.
            if (cell.given == 1) {
                EXPECT_EQ(cell.piece, made.solution[x][y].piece) << x << "," << y;
            } else {
                EXPECT_EQ(cell, (Cell{PIECE_UNDECIDED, 0})) << x << "," << y;
            }
        }
    }
    for (int y = 1; y <= options.height; ++y) numbers += puzzle.rowClue[y] != NO_CLUE;
    // Taking numbers away must remove at least one: a 6 x 5 board has 6 + 5 = 11 places for clues,
    // so 10 at most may be filled.
    if (options.removeNumbers) {
        EXPECT_LT(numbers, options.width + options.height);
    } else if (options.level != DifficultyLevel::Expert) {  // which may lose numbers for the placement search
        EXPECT_EQ(numbers, options.width + options.height);
    }

    // One solution, the hidden one, by the exact solver and, on a small
    // board, by the brute-force counter.
    PuzzleState solved = puzzle;
    solved.cells = made.solution;
    EXPECT_EQ(findSolutionFault(solved), std::nullopt);
    // The limit of 2 is what shows uniqueness: a count stopped at 1 could not tell one solution
    // from many.
    const SolutionCount exact = countExactSolutions(made.puzzle, 2);
    ASSERT_EQ(exact.solutions.size(), 1u);
    EXPECT_TRUE(sameBoard(solved, exact.solutions[0]));
    // Brute force is kept to 64 cells: 8 x 8 still gets it, 9 x 9 with its 81 does not.
    if (options.width * options.height <= 64) {
        EXPECT_EQ(countSolutions(puzzle, 2), 1);
    }

    // Rated at the level asked for.
    const PuzzleRating rating = ratePuzzle(made.puzzle);
    EXPECT_EQ(rating.end, DeductionsEnd::Solved);
    EXPECT_EQ(rating.level, options.level);
    EXPECT_EQ(rating.score, made.score);

    // Few given cells, ship pieces but for one sea cell at most; from
    // むずかしい up each one is needed for the one solution.
    int given = 0;
    int seaGiven = 0;
    for (int x = 1; x <= options.width; ++x) {
        for (int y = 1; y <= options.height; ++y) {
            if (made.puzzle.cells[x][y].given == 0) continue;
            ++given;
            seaGiven += made.puzzle.cells[x][y].piece == PIECE_SEA;
            // The comparison relies on the levels being declared from easy to hard, so that it
            // takes in Hard and Expert. Without the one given cell a second solution must appear;
            // the count stops at 2, so 2 stands for two or more.
            if (options.level >= DifficultyLevel::Hard) {
                ComposedPuzzle without = made.puzzle;
                without.cells[x][y] = Cell{PIECE_UNDECIDED, 0};
                EXPECT_EQ(countExactSolutions(without, 2).solutions.size(), 2u) << "the given cell " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(given, made.givenCells);
    EXPECT_LE(given, givenCellsAllowed(options.width, options.height));
    EXPECT_LE(seaGiven, 1);

    // This run has no progress to report to, so the puzzle must not depend on being watched.
    const MakerResult again = makePuzzle(options);
    ASSERT_TRUE(again.made.has_value());
    EXPECT_EQ(again.made->puzzle, made.puzzle);
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, MadePuzzleTest,
                         ::testing::Values(MakerCase{5, 5, DifficultyLevel::Easy, false, 1},
                                           MakerCase{5, 5, DifficultyLevel::Medium, false, 2},
                                           MakerCase{6, 5, DifficultyLevel::Easy, true, 3},
                                           MakerCase{6, 6, DifficultyLevel::Medium, true, 3},
                                           MakerCase{8, 8, DifficultyLevel::Hard, false, 3},
                                           // The default fleet of a long side fills a
                                           // short board tightly.
                                           MakerCase{20, 5, DifficultyLevel::Easy, false, 2},
                                           MakerCase{6, 17, DifficultyLevel::Easy, false, 1},
                                           MakerCase{10, 10, DifficultyLevel::Easy, false, 5},
                                           MakerCase{10, 10, DifficultyLevel::Medium, false, 6},
                                           MakerCase{9, 9, DifficultyLevel::Hard, false, 5},
                                           MakerCase{10, 10, DifficultyLevel::Hard, false, 7},
                                           MakerCase{10, 10, DifficultyLevel::Expert, false, 2},
                                           MakerCase{10, 10, DifficultyLevel::Expert, true, 4}));

struct ErrorCase {
    const char* what;
    MakerOptions options;
    MakerError error;
};

// Level, seed and number removal keep their defaults, so that the size and the fleet decide the
// result.
MakerOptions withFleet(int width, int height, FleetCounts fleet)
{
    MakerOptions options;
    options.width = width;
    options.height = height;
    options.fleet = fleet;
    return options;
}

TEST(PuzzleMakerTest, EndsInItsErrorWhenNothingCanBeMade)
{
    // Both values lie just outside the accepted sides: other cases here make boards with sides of
    // 5 and of 20.
    MakerOptions tooNarrow;
    tooNarrow.width = 4;
    MakerOptions tooHigh;
    tooHigh.height = 21;
    MakerOptions onlySubmarinesHard = withFleet(10, 10, {5, 0, 0, 0, 0});
    onlySubmarinesHard.level = DifficultyLevel::Expert;
    // Sixteen submarines are over the limit for their kind, though a 20 x 20 board has room for
    // them, so the options are invalid. Ten on 5 x 5 are a valid count but take 10 x 4 = 40 cells
    // of 6 x 6 = 36, so the fleet does not fit. One submarine and three ships of length 4 take 4 +
    // 3 x 10 = 34 and pass that count, so their error has to come from the search for a placement.
    const ErrorCase cases[] = {
        {"a placement search puzzle of submarines", onlySubmarinesHard, MakerError::LevelNotReachable},
        {"no ship at all", withFleet(10, 10, {0, 0, 0, 0, 0}), MakerError::EmptyFleet},
        {"a board too narrow", tooNarrow, MakerError::InvalidOptions},
        {"a board too high", tooHigh, MakerError::InvalidOptions},
        {"too many submarines", withFleet(20, 20, {16, 0, 0, 0, 0}), MakerError::InvalidOptions},
        {"a negative count", withFleet(10, 10, {1, -1, 0, 0, 0}), MakerError::InvalidOptions},
        {"five carriers on the smallest board", withFleet(5, 5, {0, 0, 0, 0, 5}), MakerError::FleetDoesNotFit},
        {"a fleet a little too large", withFleet(5, 5, {10, 0, 0, 0, 0}), MakerError::FleetDoesNotFit},
        {"the largest fleet on a middle board", withFleet(16, 16, {15, 7, 7, 7, 7}), MakerError::FleetDoesNotFit},
        {"a fleet with room that still does not fit", withFleet(5, 5, {1, 0, 0, 3, 0}), MakerError::FleetDoesNotFit},
    };
    for (const ErrorCase& c : cases) {
        const MakerResult result = makePuzzle(c.options);
        EXPECT_FALSE(result.made.has_value()) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
    }
}

TEST(PuzzleMakerTest, AFleetThatFillsTheBoardTightlyIsPlaced)
{
    // Nine submarines fill a 5 x 5 board in one way only; the other fleets
    // have few places on their boards.
    for (const MakerOptions& options :
         {withFleet(5, 5, {9, 0, 0, 0, 0}), withFleet(6, 5, {5, 0, 2, 0, 0}), withFleet(7, 7, {4, 3, 2, 1, 0})}) {
        const MakerResult result = makePuzzle(options);
        ASSERT_TRUE(result.made.has_value()) << makerErrorMessageEnglish(*result.error);
        PuzzleState solved = creationState(result.made->puzzle);
        solved.cells = result.made->solution;
        EXPECT_EQ(findSolutionFault(solved), std::nullopt);
        EXPECT_EQ(countExactSolutions(result.made->puzzle, 2).solutions.size(), 1u);
    }
}

TEST(PuzzleMakerTest, StopsSoonWhenCancelledWhileItWorks)
{
    MakerOptions slow;
    slow.width = 20;
    slow.height = 20;
    slow.level = DifficultyLevel::Expert;
    slow.removeNumbers = true;
    CancelToken cancel;
    MakerProgress progress;
    // Waits until the maker has left its first stage, so that the cancel falls into the work and
    // not before it. The wait relies on makePuzzle moving the stage on; without that the join
    // below would never return.
    std::thread canceller([&] {
        while (progress.stage.load() == MakerStage::Starting) std::this_thread::yield();
        cancel.cancel();
    });
    const MakerResult result = makePuzzle(slow, &cancel, &progress);
    // Joined before the first check, because a std::thread destroyed while joinable ends the
    // program.
    canceller.join();
    EXPECT_FALSE(result.made.has_value());
    EXPECT_EQ(result.stopped, StopReason::Cancelled);
    // A cancel is reported in stopped and leaves error empty, so a caller can tell it from a
    // puzzle that cannot be made.
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_GE(progress.attempt.load(), 1);
}

}  // namespace
