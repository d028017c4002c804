// The command-line tool's solve command, run as a script would run it.
#include <gtest/gtest.h>

#include "tests/support/board_pictures.h"
#include "tests/support/cli_runner.h"

namespace {

// Saves small 5 x 5 puzzles, runs solve on them and checks the printed status line, the saved
// result and the exit status. makePuzzle() takes the picture, the fleet, then the column and the
// row numbers. The status in the output describes the puzzle, while the exit status tells whether
// the command could do its work.
class SolveCommand : public CliFixture {
protected:
    CliRun solve(const std::string& arguments) { return run("solve " + arguments); }
};

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};

TEST_F(SolveCommand, PrintsTheOutcomeAndSavesTheSolvedPuzzle)
{
    PuzzleState puzzle = makePuzzle(EMPTY_5X5, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    puzzle.cells[5][5] = Cell{PIECE_SEA, 0};  // the player's piece goes before the solve
    const std::string out = dir.file("solved.tvr");
    // The time goes to standard error, so the output a script reads stays the same with or without
    // --time.
    const CliRun run = solve(saved(puzzle, "in.tvr") + " -o " + out + " --time");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("status: 0 solved\n")) << run.out;
    EXPECT_TRUE(run.err.starts_with("time: ")) << run.err;

    PuzzleState loaded;
    ASSERT_TRUE(loadPuzzleFile(loaded, out).loaded);
    EXPECT_EQ(loaded.editMode, MODE_SOLVED);
    // The single submarine lies where column 3 and row 2 have their 1, and every other cell is
    // filled with sea.
    EXPECT_EQ(boardPicture(loaded), (Picture{"~~~~~", "~~o~~", "~~~~~", "~~~~~", "~~~~~"}));
}

TEST_F(SolveCommand, NamesTheCircledCellOfASecondSolution)
{
    // The submarines lie at (1, 1) and (3, 3) or at (3, 1) and (1, 3), so (1, 1) is a ship in one
    // solution and sea in the other.
    const PuzzleState puzzle = makePuzzle(EMPTY_5X5, {2, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0});
    const CliRun run = solve(saved(puzzle, "in.tvr"));
    // A second solution is an answer, not a failure, so the tool exits with 0.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("status: 5 the puzzle has another solution (when the circled cell is sea)\n"
                                    "alt: 1 1\n"))
        << run.out;
}

TEST_F(SolveCommand, UsageAndFileErrorsExitWithTwo)
{
    const std::string puzzle = saved(makePuzzle(EMPTY_5X5, {0, 0, 0, 0, 0}), "in.tvr");
    // Two puzzles with one -o are refused, though several files without it are accepted. The last
    // two cases are well-formed commands that fail on a missing input and a missing output folder.
    for (const std::string& arguments : {std::string(""), puzzle + " -o", puzzle + " --fast", puzzle + " " + puzzle + " -o " + dir.file("out.tvr"),
                                        dir.file("missing.tvr"), puzzle + " -o " + dir.file("no/such/dir.tvr")}) {
        EXPECT_EQ(solve(arguments).status, 2) << arguments;
    }
    EXPECT_EQ(solve("--help").status, 0);
}

}  // namespace
