// Runs tavrolin-cli as a user's script would and looks at its exit status,
// its output and the files it writes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "model/puzzle_file.h"
#include "model/text_export.h"
#include "tests/support/cli_runner.h"
#include "tests/support/test_puzzles.h"
#include "view/screen_layout.h"

namespace {

// Builds small puzzles, saves them in the test's folder, hands a command line to run() as one
// string and compares the exit status, standard output and standard error it gets back. Status 0
// means the command gave its answer, even if that answer is "no solution"; status 2 means it
// refused or failed, with the reason on standard error. Cells are addressed as cells[column][row],
// and they and the clue arrays count from 1, while fleet counts from 0. A cell's second field is 1
// for a given piece and 0 for a player's. Most tests share savedPuzzle(), and the others set up
// the numbers and fleet they need.
class CliTest : public CliFixture {
protected:
    // The submarine is given at column 2, row 3. Only row 3 and column 6 have numbers, so the
    // puzzle has more than one solution, which the check test relies on. Each call writes the same
    // puzzle.tvr again.
    std::string savedPuzzle()
    {
        PuzzleState state = emptyPuzzle(6, 5);
        state.cells[2][3] = {PIECE_SINGLE, 1};
        state.rowClue[3] = 1;
        state.colClue[6] = 0;
        return saved(state, "puzzle.tvr");
    }

    // Counts newline characters, so a result of 1 also demands that the message ends its line.
    static int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
};

TEST_F(CliTest, HelpForTheToolAndEachCommand)
{
    const CliRun tool = run("--help");
    EXPECT_EQ(tool.status, 0);
    EXPECT_NE(tool.out.find("show FILE.tvr"), std::string::npos);
    EXPECT_NE(tool.out.find("text FILE.tvr OUT.txt"), std::string::npos);
    for (const char* command : {"show", "text", "png", "pdf", "solve", "check", "hint", "explain", "generate", "import", "export"}) {
        const CliRun help = run(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find(std::string("usage: tavrolin-cli ") + command), std::string::npos);
    }
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndOneLine)
{
    // The quoted '' passes an empty file name, which is a different case from leaving the argument
    // out.
    for (const char* arguments : {"", "frobnicate", "show", "show a.tvr b.tvr", "text only-one.tvr", "show ''",
                                  "text a.tvr ''", "solve a.tvr -o ''", "solve '' a.tvr", "png '' a.png", "check",
                                  "check a.tvr --fast", "check ''", "rate", "hint"}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        // With no arguments at all only the status is fixed; the message may take more than one
        // line.
        if (*arguments != '\0') {
            EXPECT_EQ(lineCount(result.err), 1) << arguments;
        }
    }
}

TEST_F(CliTest, UnreadableOrDamagedFileIsNamedOnOneLine)
{
    const std::string missing = dir.file("missing.tvr");
    CliRun result = run("show " + missing);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(lineCount(result.err), 1);
    EXPECT_NE(result.err.find(missing), std::string::npos);

    const std::string damaged = dir.file("damaged.tvr");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the tool reads it.
    std::ofstream(damaged) << "not a puzzle";
    result = run("text " + damaged + " " + dir.file("out.txt"));
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("ends early"), std::string::npos);
    // A failed read must not leave an output file behind, so the input has to be read before the
    // output is created.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
}

TEST_F(CliTest, LargeFileWithoutAPuzzleIsRefusedOnOneLine)
{
    const std::string large = dir.file("large.tvr");
    // resize_file needs a file that exists, so an empty one is made first. The braces matter: with
    // parentheses the line would declare a variable named large.
    std::ofstream{large};
    std::filesystem::resize_file(large, 300u << 20);  // sparse
    // Both read as zeros, one for 300 MiB and one without end. The same message for both shows
    // that the board width at the start decides, since a reader that waited for the end of
    // /dev/zero would never return.
    for (const std::string& file : {large, std::string("/dev/zero")}) {
        const CliRun result = run("show " + file);
        EXPECT_EQ(result.status, 2) << file;
        EXPECT_EQ(result.err, "tavrolin-cli: " + file + ": not a puzzle file (board width out of range)\n");
    }
}

TEST_F(CliTest, OutputThatIsTheInputFileIsRefused)
{
    const std::string puzzle = savedPuzzle();
    const std::string before = readWholeFile(puzzle);
    std::filesystem::create_symlink(puzzle, dir.file("link.tvr"));
    std::filesystem::create_hard_link(puzzle, dir.file("hard.tvr"));
    // Four names for one file. Comparing the paths as text would catch only the first; the hard
    // link is not even a link to follow, so the files themselves must be compared. The message
    // still has to repeat the name as it was given.
    for (const std::string& output : {puzzle, dir.file("./puzzle.tvr"), dir.file("link.tvr"), dir.file("hard.tvr")}) {
        for (const std::string& command : {"text " + puzzle + " " + output, "png " + puzzle + " " + output,
                                           "pdf " + puzzle + " " + output, "solve " + puzzle + " -o " + output}) {
            const CliRun result = run(command);
            EXPECT_EQ(result.status, 2) << command;
            EXPECT_EQ(result.err, "tavrolin-cli: " + output + ": is the puzzle file being read; name another output file\n");
        }
    }
    EXPECT_EQ(readWholeFile(puzzle), before);
    // The link must not have been replaced by a regular file either.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.tvr")));
}

TEST_F(CliTest, ShowPrintsThePuzzleAndItsPicture)
{
    const CliRun result = run("show " + savedPuzzle());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("size: 6 x 5"), std::string::npos);
    EXPECT_NE(result.out.find("mode: 0 (creation)"), std::string::npos);
    // A dash is a line without a number, while 0 is a real number that allows no ship in the
    // column.
    EXPECT_NE(result.out.find("column numbers: - - - - - 0"), std::string::npos);
    EXPECT_NE(result.out.find("row numbers: - - 1 - -"), std::string::npos);
    // Row 3 of the picture: the submarine in the second of six cells, then the row's number.
    EXPECT_NE(result.out.find("│　│○│　│　│　│　│  1\n"), std::string::npos);
}

TEST_F(CliTest, TextWritesTheSameBytesAsTheExport)
{
    const std::string puzzle = savedPuzzle();
    const std::string out = dir.file("out.txt");
    const CliRun result = run("text " + puzzle + " " + out);
    EXPECT_EQ(result.status, 0) << result.err;
    PuzzleState state;
    ASSERT_TRUE(loadPuzzleFile(state, puzzle).loaded);
    // The expected bytes come from the saved file loaded again, so the tool and the test start
    // from the same state.
    const Bytes expected = textExportBytes(state);
    EXPECT_EQ(readWholeFile(out), std::string(expected.begin(), expected.end()));

    const CliRun failed = run("text " + puzzle + " " + dir.file("no/folder/out.txt"));
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(lineCount(failed.err), 1);
}

TEST_F(CliTest, PngIsTheClientAreaAtTheWindowsSize)
{
    const std::string out = dir.file("screen.png");
    const CliRun result = run("png " + savedPuzzle() + " " + out);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    const std::string png = readWholeFile(out);
    const Bytes image(png.begin(), png.end());
    // Stops here if the file is too short, because the reads below go up to byte 23.
    ASSERT_GT(image.size(), 24u);
    EXPECT_TRUE(std::equal(image.begin() + 1, image.begin() + 4, "PNG"));
    // A PNG begins with 8 signature bytes, then the 4-byte length and 4-byte type of its header
    // chunk, so the width is at byte 16 and the height at byte 20, each with its highest byte
    // first.
    auto bigEndian = [&image](int at) { return image[at] << 24 | image[at + 1] << 16 | image[at + 2] << 8 | image[at + 3]; };
    // Taken from an empty board of the same size: pieces and numbers must not change the size of
    // the picture.
    const ScreenSize expected = fittedClientSize(emptyPuzzle(6, 5), CLASSIC_DECORATION);
    EXPECT_EQ(bigEndian(16), expected.width);
    EXPECT_EQ(bigEndian(20), expected.height);
}

TEST_F(CliTest, CheckCountsTheSolutionsAndNamesWhereTwoDiffer)
{
    PuzzleState none = emptyPuzzle(5, 5);
    // Column 1 has only five cells, so 9 can never be met.
    none.colClue[1] = 9;
    PuzzleState one = emptyPuzzle(5, 5);
    for (int k = 0; k < FLEET_KINDS; ++k) one.fleet[k].count = k == 0 ? 1 : 0;
    one.cells[2][3] = {PIECE_SINGLE, 1};
    // If this piece counted, there would be two submarines against a fleet of one and the answer
    // would be 0 instead of 1.
    one.cells[4][4] = {PIECE_SINGLE, 0};  // a player's piece: no part of the puzzle
    const std::string many = savedPuzzle();
    struct Case {
        std::string file;
        const char* firstLine;
        int pictures;
    };
    const Case cases[] = {{"none", "solutions: 0\n", 0}, {"one", "solutions: 1\n", 1}, {"many", "solutions: 2+\n", 2}};
    for (const Case& c : cases) {
        std::string path = many;
        if (c.file != "many") {
            path = dir.file(c.file + ".tvr");
            // savePuzzleFile returns something that tests false when the save worked.
            ASSERT_FALSE(savePuzzleFile(c.file == "none" ? none : one, path));
        }
        const CliRun result = run("check " + path);
        EXPECT_EQ(result.status, 0) << c.file;
        EXPECT_TRUE(result.out.starts_with(c.firstLine)) << result.out;
        int pictures = 0;
        // The title heads each picture once, so counting it counts the pictures. Starting again
        // one byte further on keeps a match from being found twice.
        for (std::size_t at = result.out.find("簡易タヴロリン"); at != std::string::npos;
             at = result.out.find("簡易タヴロリン", at + 1)) {
            ++pictures;
        }
        EXPECT_EQ(pictures, c.pictures) << c.file;
        // The line of differing cells belongs to the two-solution answer alone.
        EXPECT_EQ(result.out.find("\ndiffer: ") != std::string::npos, c.pictures == 2) << result.out;
    }
    // The one solution: the given submarine and sea everywhere else.
    const CliRun unique = run("check " + dir.file("one.tvr"));
    EXPECT_NE(unique.out.find("│　│○│　│　│　│"), std::string::npos) << unique.out;
    // Row 4 with the player's submarine in column 4 must not appear.
    EXPECT_EQ(unique.out.find("│　│　│　│○│　│"), std::string::npos) << unique.out;

    EXPECT_EQ(run("check " + dir.file("missing.tvr")).status, 2);
}

TEST_F(CliTest, SeveralFilesAnswerInTurnEachHeadedByItsName)
{
    // Each answer as the command gives it for the file alone; a file that
    // cannot be read is named and the next one answered.
    const std::string first = savedPuzzle();
    PuzzleState other = emptyPuzzle(5, 5);
    other.fleet = {FleetEntry{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    other.cells[3][2] = {PIECE_SINGLE, 1};
    const std::string second = saved(other, "second.tvr");
    const std::string missing = dir.file("missing.tvr");
    for (const char* command : {"check", "solve", "rate", "hint"}) {
        const std::string alone1 = run(std::string(command) + " " + first).out;
        const std::string alone2 = run(std::string(command) + " " + second).out;
        // The unreadable file stands in the middle, so the second answer proves that the command
        // went on after the error.
        const CliRun both = run(std::string(command) + " " + first + " " + missing + " " + second);
        EXPECT_EQ(both.status, 2) << command;
        // The missing file gets no heading in the output, and a blank line separates the two
        // answers. The status is 2 although both other files were answered.
        EXPECT_EQ(both.out, "==> " + first + " <==\n" + alone1 + "\n==> " + second + " <==\n" + alone2) << command;
        EXPECT_EQ(both.err, "tavrolin-cli: " + missing + ": No such file or directory\n") << command;
        EXPECT_EQ(run(std::string(command) + " " + first + " " + second).status, 0) << command;
    }
}

TEST_F(CliTest, HintNamesWrongPiecesTheNextCellOrASolvedBoard)
{
    // One submarine at (3, 2); column 1 has the number 0.
    PuzzleState state = emptyPuzzle(5, 5);
    state.fleet = {FleetEntry{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    // All numbers become 0 first; the next line then raises column 3 and row 2 to 1.
    for (int i = 1; i <= 5; ++i) state.colClue[i] = state.rowClue[i] = 0;
    state.colClue[3] = state.rowClue[2] = 1;
    state.editMode = MODE_SOLVE;
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and change only
        // the state they are given.
        void (*play)(PuzzleState&);
        const char* output;
    };
    // In the second case (3, 2) is right and (4, 4) is not, and only the wrong one may be listed.
    // In the third every cell is filled, as the solution has it.
    const Case cases[] = {
        {"next cell", [](PuzzleState&) {},
         "hint: 1 1 sea\nreason: line-satisfied （1列, 1行）は海です。1列の数はもう満たされています。\n"},
        {"wrong pieces", [](PuzzleState& s) { s.cells[3][2] = s.cells[4][4] = {PIECE_SINGLE, 0}; }, "wrong: 4 4\n"},
        {"solved",
         [](PuzzleState& s) {
             for (int x = 1; x <= 5; ++x) {
                 for (int y = 1; y <= 5; ++y) s.cells[x][y] = {x == 3 && y == 2 ? PIECE_SINGLE : PIECE_SEA, 0};
             }
         },
         "solved\n"},
    };
    for (const Case& c : cases) {
        // Each case plays on its own copy, so the pieces of one do not reach the next.
        PuzzleState played = state;
        c.play(played);
        const CliRun result = run("hint " + saved(played, "hint.tvr"));
        EXPECT_EQ(result.status, 0) << c.what;
        EXPECT_EQ(result.out, c.output) << c.what;
    }
    EXPECT_EQ(run("hint " + dir.file("missing.tvr")).status, 2);
}

TEST_F(CliTest, ExplainPrintsEveryDecidedCellWithItsStepAndHowItEnds)
{
    // One submarine at (3, 2): the numbers of the empty lines make them sea,
    // then the rest follows.
    PuzzleState state = emptyPuzzle(5, 5);
    state.fleet = {FleetEntry{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (int i = 1; i <= 5; ++i) state.colClue[i] = state.rowClue[i] = 0;
    state.colClue[3] = state.rowClue[2] = 1;
    const CliRun result = run("explain " + saved(state, "explain.tvr"));
    EXPECT_EQ(result.status, 0);
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "step 1: 1 1 sea rule: line 1列の数はもう満たされています。");
    std::set<std::string> cells;
    std::vector<std::string> submarine;
    // The first line is already read, so the test comes before the next getline. The loop stops at
    // the first line that is no step and leaves it in line, where the check for "solved" looks.
    do {
        if (!line.starts_with("step ")) break;
        std::istringstream words(line);
        std::string step, number, x, y, piece;
        // "step 1: 1 1 sea rule: ..." gives number "1:", x "1", y "1" and piece "sea"; the rest of
        // the line is not read.
        words >> step >> number >> x >> y >> piece;
        // A set, because a cell can be decided in two steps, as the submarine's is: 25 cells, but
        // more than 25 step lines.
        cells.insert(x + " " + y);
        if (x == "3" && y == "2") submarine.push_back(piece);
    } while (std::getline(lines, line));
    EXPECT_EQ(cells.size(), 25U);  // every cell of the board
    EXPECT_EQ(submarine, (std::vector<std::string>{"ship", "single"}));  // a ship, then its shape
    EXPECT_EQ(line, "solved");
    EXPECT_EQ(run("explain " + dir.file("missing.tvr")).status, 2);
}

}  // namespace
