// The command-line tool's generate command, run as a script would run it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/cli_runner.h"

namespace {

// Generates puzzles into the test's folder and checks them through the files and the printed text.
// The seed ties the tests together: a seed that was given or printed goes into a second run, whose
// file must match the first byte for byte. Finished puzzles are also passed to check, solve and
// book, which read them as they would any other file. Refused commands must exit with 2, print one
// line and write no file.
class GenerateCommand : public CliFixture {
protected:
    CliRun generate(const std::string& arguments) { return run("generate " + arguments); }

    // The seed the command printed on its last line.
    static std::string seedOf(const CliRun& run)
    {
        // Takes what stands between the label and the end of its line; the 6 is the length of
        // "seed: ". Output ending in "seed: 12345" and a newline gives "12345", and output without
        // the label gives an empty string.
        const std::size_t at = run.out.find("seed: ");
        return at == std::string::npos ? "" : run.out.substr(at + 6, run.out.find('\n', at) - at - 6);
    }
};

TEST_F(GenerateCommand, WritesAComposedPuzzleWithOneSolutionAndRepeatsItFromItsSeed)
{
    const std::string first = dir.file("first.tvr");
    const CliRun made = generate(first + " 8 6 --level medium --seed 12345 --fleet 2,2,1,0,0");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(made.out.starts_with("level: medium\nscore: ")) << made.out;
    EXPECT_TRUE(made.out.ends_with("\nseed: 12345\n")) << made.out;
    PuzzleState puzzle;
    ASSERT_TRUE(loadPuzzleFile(puzzle, first).loaded);
    EXPECT_EQ(puzzle.boardWidth, 8);
    EXPECT_EQ(puzzle.boardHeight, 6);
    // The file holds the puzzle as composed, not its solution. The --fleet list fills the fleet
    // from its first kind on, so 2,2,1,0,0 puts 2 in fleet[0] and 1 in fleet[2].
    EXPECT_EQ(puzzle.editMode, MODE_CREATE);
    EXPECT_EQ(puzzle.fleet[0].count, 2);
    EXPECT_EQ(puzzle.fleet[2].count, 1);
    EXPECT_EQ(puzzle.fleet[3].count, 0);
    EXPECT_TRUE(run("check " + first).out.starts_with("solutions: 1\n"));
    EXPECT_TRUE(run("solve " + first).out.starts_with("status: 0 solved\n"));

    const std::string second = dir.file("second.tvr");
    // The same options in another order must give the same bytes.
    ASSERT_EQ(generate(second + " 8 6 --seed 12345 --fleet 2,2,1,0,0 --level medium").status, 0);
    EXPECT_EQ(readWholeFile(second), readWholeFile(first));
}

TEST_F(GenerateCommand, ChoosesAndPrintsASeedThatMakesThePuzzleAgain)
{
    // Neither level nor seed is given: the level falls back to easy and the tool picks a seed.
    const CliRun made = generate(dir.file("chosen.tvr") + " 6 6");
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(made.out.starts_with("level: easy\nscore: ")) << made.out;
    const std::string seed = seedOf(made);
    ASSERT_FALSE(seed.empty());
    // Naming the level here also shows that the default is the same as asking for easy.
    ASSERT_EQ(generate(dir.file("again.tvr") + " 6 6 --level easy --seed " + seed).status, 0);
    EXPECT_EQ(readWholeFile(dir.file("again.tvr")), readWholeFile(dir.file("chosen.tvr")));
}

TEST_F(GenerateCommand, RefusesWithOneLineAndWritesNothing)
{
    const std::string out = dir.file("out.tvr");
    // Each string follows the output name. 18446744073709551616 is 2 to the power 64, one more
    // than a 64-bit seed can hold. The fleets include lists with four and six counts and one with
    // an empty count, since exactly five are needed.
    for (const std::string arguments :
         {"", "8", "8 8 8", "4 8", "8 21", "8 x", "8 8 --level", "8 8 --level extreme", "8 8 --seed",
          "8 8 --seed -1", "8 8 --seed 18446744073709551616", "8 8 --seed 12a", "8 8 --fleet 1,2,3,4",
          "8 8 --fleet 1,2,3,4,5,6", "8 8 --fleet 16,0,0,0,0", "8 8 --fleet 0,8,0,0,0", "8 8 --fleet 1,,1,1,1",
          "8 8 --fast", "8 8 --level expert --fleet 4,0,0,0,0", "5 5 --fleet 0,0,0,0,5", "8 8 --fleet 0,0,0,0,0",
          "8 8 --count", "8 8 --count 0", "8 8 --count 1000"}) {
        const CliRun result = generate(out + " " + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << arguments << ": " << result.err;
        // All rows share one output name, so a file left by one of them would fail the rows after
        // it too.
        EXPECT_FALSE(std::filesystem::exists(out)) << arguments;
    }
    // These arguments are in order; only the folder is missing, so the failure comes from writing.
    const CliRun unwritable = generate(dir.file("no-such-folder/out.tvr") + " 6 6 --seed 1");
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1) << unwritable.err;
}

TEST_F(GenerateCommand, MakesACollectionFromConsecutiveSeedsAndABookOfIt)
{
    const CliRun made = generate(dir.file("set.tvr") + " 8 8 --level medium --seed 40 --count 3");
    ASSERT_EQ(made.status, 0) << made.err;
    std::vector<std::string> lines;
    // Each step moves to the character after the next newline. This needs output that ends in a
    // newline: then the last step lands on the size and the loop ends.
    for (std::size_t at = 0; at < made.out.size(); at = made.out.find('\n', at) + 1) {
        lines.push_back(made.out.substr(at, made.out.find('\n', at) - at));
    }
    ASSERT_EQ(lines.size(), 3u) << made.out;
    for (int n = 1; n <= 3; ++n) {
        const std::string file = dir.file("set00" + std::to_string(n) + ".tvr");
        EXPECT_TRUE(lines[n - 1].starts_with(file + ": medium, score ")) << lines[n - 1];
        // Seeds count up from the one given: 39 + n is 40, 41 and 42 for files 001 to 003.
        EXPECT_TRUE(lines[n - 1].ends_with(", seed " + std::to_string(39 + n))) << lines[n - 1];
        // Each is the puzzle of its own seed.
        const std::string alone = dir.file("alone.tvr");
        // Writes over alone.tvr in each round; an ordinary file is replaced without --force.
        ASSERT_EQ(generate(alone + " 8 8 --level medium --seed " + std::to_string(39 + n)).status, 0);
        EXPECT_EQ(readWholeFile(alone), readWholeFile(file));
    }

    const std::string book = dir.file("book.pdf");
    // book takes its output first and then the puzzles, in contrast to text or pdf, where the
    // input comes first.
    const CliRun printed = run("book " + book + " " + dir.file("set001.tvr") + " " + dir.file("set002.tvr") + " " +
                               dir.file("set003.tvr"));
    ASSERT_EQ(printed.status, 0) << printed.err;
    const std::string pdf = readWholeFile(book);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    // Searches from 8 bytes before the end, so the five characters of the marker may be followed
    // by at most three more, such as a line end.
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
}

TEST_F(GenerateCommand, ACollectionPassesOverASeedThatDoesNotReachTheLevel)
{
    // Expert puzzles are seldom reached on 8 x 8: some seeds are passed over,
    // and each file is still its printed seed's puzzle.
    const CliRun made = generate(dir.file("x.tvr") + " 8 8 --level expert --seed 1 --count 3");
    ASSERT_EQ(made.status, 0) << made.err;
    // Starts below the first seed tried, 1, so that the comparison in the loop holds for the first
    // file as well.
    std::uint64_t lastSeed = 0;
    for (int n = 1; n <= 3; ++n) {
        const std::string file = dir.file("x00" + std::to_string(n) + ".tvr");
        const std::size_t at = made.out.find(file + ": expert, ");
        ASSERT_NE(at, std::string::npos) << made.out;
        // The collection's lines write "seed " without a colon, so seedOf() does not fit them; 5
        // is the length of this label.
        const std::size_t seedAt = made.out.find("seed ", at) + 5;
        const std::uint64_t seed = std::stoull(made.out.substr(seedAt, made.out.find('\n', seedAt) - seedAt));
        // Gaps between the seeds are allowed, but a repeated or smaller seed is not.
        EXPECT_GT(seed, lastSeed);
        lastSeed = seed;
        const std::string alone = dir.file("alone.tvr");
        // Run alone, a printed seed must reach the level by itself; a seed that had been passed
        // over could not be printed here.
        ASSERT_EQ(generate(alone + " 8 8 --level expert --seed " + std::to_string(seed)).status, 0);
        EXPECT_EQ(readWholeFile(alone), readWholeFile(file));
    }
}

TEST_F(GenerateCommand, BookRefusesAPuzzleWithoutOneSolution)
{
    // The start-up puzzle has no number and no given cell: many solutions.
    PuzzleState blank;
    resetPuzzle(blank);
    const std::string open = saved(blank, "open.tvr");
    const CliRun refused = run("book " + dir.file("book.pdf") + " " + open);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("more than one solution"), std::string::npos) << refused.err;
    // The puzzle is refused before a book is begun, so no partial PDF remains.
    EXPECT_FALSE(std::filesystem::exists(dir.file("book.pdf")));
}

}  // namespace
