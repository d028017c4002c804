// The command-line tool's generate command, run as a script would run it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/cli_runner.h"

namespace {

class GenerateCommand : public CliFixture {
protected:
    CliRun generate(const std::string& arguments) { return run("generate " + arguments); }

    // The seed the command printed on its last line.
    static std::string seedOf(const CliRun& run)
    {
        const std::size_t at = run.out.find("seed: ");
        return at == std::string::npos ? "" : run.out.substr(at + 6, run.out.find('\n', at) - at - 6);
    }
};

TEST_F(GenerateCommand, WritesAComposedPuzzleWithOneSolutionAndRepeatsItFromItsSeed)
{
    const std::string first = dir.file("first.tvr");
    const CliRun made = generate(first + " 8 6 --level medium --seed 12345 --fleet 2,2,1,0,0");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "level: medium\nseed: 12345\n");
    PuzzleState puzzle;
    ASSERT_TRUE(loadPuzzleFile(puzzle, first).loaded);
    EXPECT_EQ(puzzle.boardWidth, 8);
    EXPECT_EQ(puzzle.boardHeight, 6);
    EXPECT_EQ(puzzle.editMode, MODE_CREATE);
    EXPECT_EQ(puzzle.fleet[0].count, 2);
    EXPECT_EQ(puzzle.fleet[2].count, 1);
    EXPECT_EQ(puzzle.fleet[3].count, 0);
    EXPECT_TRUE(run("check " + first).out.starts_with("solutions: 1\n"));
    EXPECT_TRUE(run("solve " + first).out.starts_with("status: 0 solved\n"));

    const std::string second = dir.file("second.tvr");
    ASSERT_EQ(generate(second + " 8 6 --seed 12345 --fleet 2,2,1,0,0 --level medium").status, 0);
    EXPECT_EQ(readWholeFile(second), readWholeFile(first));
}

TEST_F(GenerateCommand, ChoosesAndPrintsASeedThatMakesThePuzzleAgain)
{
    const CliRun made = generate(dir.file("chosen.tvr") + " 6 6");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(made.out.starts_with("level: easy\nseed: ")) << made.out;
    const std::string seed = seedOf(made);
    ASSERT_FALSE(seed.empty());
    ASSERT_EQ(generate(dir.file("again.tvr") + " 6 6 --level easy --seed " + seed).status, 0);
    EXPECT_EQ(readWholeFile(dir.file("again.tvr")), readWholeFile(dir.file("chosen.tvr")));
}

TEST_F(GenerateCommand, RefusesWithOneLineAndWritesNothing)
{
    const std::string out = dir.file("out.tvr");
    for (const std::string arguments :
         {"", "8", "8 8 8", "4 8", "8 21", "8 x", "8 8 --level", "8 8 --level extreme", "8 8 --seed",
          "8 8 --seed -1", "8 8 --seed 18446744073709551616", "8 8 --seed 12a", "8 8 --fleet 1,2,3,4",
          "8 8 --fleet 1,2,3,4,5,6", "8 8 --fleet 16,0,0,0,0", "8 8 --fleet 0,8,0,0,0", "8 8 --fleet 1,,1,1,1",
          "8 8 --fast", "5 5 --level hard", "5 5 --fleet 0,0,0,0,5"}) {
        const CliRun result = generate(out + " " + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << arguments << ": " << result.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << arguments;
    }
    const CliRun unwritable = generate(dir.file("no-such-folder/out.tvr") + " 6 6 --seed 1");
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1) << unwritable.err;
}

}  // namespace
