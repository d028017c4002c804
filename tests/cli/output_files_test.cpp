// How every command that writes a file treats its output: what is no
// regular file, a write-protected file, a full disk, a name after "--".
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "model/text_puzzle.h"
#include "tests/support/cli_runner.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_puzzles.h"

namespace {

namespace fs = std::filesystem;

// Runs a set of writing commands against the same awkward output and expects the same status and
// message from each of them. The fixture saves one blank 6 x 6 puzzle in both file forms, and
// writers() turns an output name into the command lines. The tests loop over that list for special
// files, write-protected files and a full disk, and check afterwards that the old file or special
// file is still there. The last two tests cover names that begin with a dash and the text form's
// round trip.
class OutputFiles : public CliFixture {
protected:
    std::string puzzle = saved(emptyPuzzle(6, 6), "puzzle.tvr");
    // writeTextPuzzle returns something that tests false on success. EXPECT is used because an
    // ASSERT returns without a value, which this lambda cannot do.
    std::string text = [this] {
        const std::string path = dir.file("puzzle.txt");
        EXPECT_FALSE(writeTextPuzzle(emptyPuzzle(6, 6), path));
        return path;
    }();

    // Every command that writes, with its output named OUT.
    std::vector<std::string> writers(const std::string& out) const
    {
        // The output's place differs: after the input for most, after -o for solve, first for
        // generate. import reads the text form, and the fixed seed makes generate do the same work
        // each time.
        return {"text " + puzzle + " " + out, "png " + puzzle + " " + out, "pdf " + puzzle + " " + out,
                "solve " + puzzle + " -o " + out, "generate " + out + " 6 6 --seed 1",
                "import " + text + " " + out, "export " + puzzle + " " + out};
    }
};

TEST_F(OutputFiles, WhatIsNotARegularFileIsRefusedAndLeftAsItWas)
{
    // Opening a pipe for writing waits until someone reads from it, so the tool must look at the
    // kind of file before it opens it, or this test would hang.
    mkfifo(dir.file("pipe").c_str(), 0600);
    fs::create_symlink("missing", dir.file("dangling"));
    // The two links point at each other, so following either never ends at a file.
    fs::create_symlink("loop-b", dir.file("loop-a"));
    fs::create_symlink("loop-a", dir.file("loop-b"));
    struct Case {
        std::string name;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"pipe", "is not a regular file"},
        {"dangling", "is a link to a file that cannot be reached (No such file or directory)"},
        {"loop-a", "is a link to a file that cannot be reached (Too many levels of symbolic links)"},
    };
    // /dev/null's twin, where only this test looks.
    const bool device = mknod(dir.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (device) cases.push_back({"null", "is not a regular file"});
    for (const Case& c : cases) {
        const std::string out = dir.file(c.name);
        for (const std::string& command : writers(out)) {
            // --force lifts write protection only and must not get past these refusals.
            const CliRun result = run(command + " --force");
            EXPECT_EQ(result.status, 2) << command;
            EXPECT_EQ(result.err, "tavrolin-cli: " + out + ": " + c.reason + "\n") << command;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe")));
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(fs::exists(dir.file("missing")));
    if (device) {
        EXPECT_TRUE(fs::is_character_file(dir.file("null")));
    }
}

TEST_F(OutputFiles, AWriteProtectedFileIsReplacedOnlyWithForce)
{
    const std::string out = dir.file("kept");
    for (const std::string& command : writers(out)) {
        // Made afresh for each command, since the file is removed at the end of the round.
        std::ofstream(out) << "mine";
        fs::permissions(out, fs::perms::owner_read | fs::perms::group_read);
        const CliRun refused = run(command);
        EXPECT_EQ(refused.status, 2) << command;
        EXPECT_EQ(refused.err, "tavrolin-cli: " + out + ": is write-protected (--force replaces it)\n") << command;
        EXPECT_EQ(readWholeFile(out), "mine") << command;

        const CliRun forced = run(command + " --force");
        EXPECT_EQ(forced.status, 0) << command << ": " << forced.err;
        EXPECT_NE(readWholeFile(out), "mine") << command;
        // Forcing replaces the contents but keeps the permissions, here read-only for owner and
        // group.
        EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::group_read) << command;
        fs::remove(out);
    }
}

TEST_F(OutputFiles, AFullDiskIsReportedAndKeepsTheOldFile)
{
    const std::string folder = dir.file("small");
    const auto disk = SmallDisk::mount(folder, 64 * 1024);
    // Mounting can be refused, for instance without privileges; the test is then skipped, not
    // failed.
    if (!disk) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string out = folder + "/out";
    // Written before the disk is filled, while there is still room for it.
    std::ofstream(out) << "old";
    disk->fill();
    for (const std::string& command : writers(out)) {
        const CliRun result = run(command);
        EXPECT_EQ(result.status, 2) << command;
        EXPECT_EQ(result.err, "tavrolin-cli: " + out + ": No space left on device\n") << command;
        // The old contents survive only if the new file is not written straight over them.
        EXPECT_EQ(readWholeFile(out), "old") << command;
    }
}

TEST_F(OutputFiles, NamesAfterTheEndOfTheOptionsCanStartWithADash)
{
    const fs::path previous = fs::current_path();
    // A name can start with a dash only if it is given without a folder, so the test moves into
    // its own folder and the tool inherits that.
    fs::current_path(dir.file(""));
    fs::copy_file(puzzle, "-h");
    // After "--" both words are file names: -h is read and --force is written.
    const CliRun written = run("text -- -h --force");
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(run("show -- -h").status, 0);
    // That file now holds the text export, so this error shows it was opened as a puzzle and not
    // taken as an option.
    EXPECT_EQ(run("show -- --force").err, "tavrolin-cli: --force: the file ends early\n");
    EXPECT_NE(run("show -h").out.find("usage: tavrolin-cli show"), std::string::npos);
    // The current folder belongs to the whole process and would affect later tests. The checks
    // above are EXPECTs so that a failure still reaches this line.
    fs::current_path(previous);
    EXPECT_TRUE(fs::exists(dir.file("--force")));
}

TEST_F(OutputFiles, ImportAndExportRoundTripAndNameWhereTheTextIsWrong)
{
    // Puzzle to text, text to puzzle, and to text again: equal texts mean that import kept
    // everything the text form records.
    for (const auto& entry : fs::directory_iterator(TAVROLIN_EXAMPLES)) {
        const std::string exported = dir.file("exported.txt");
        const std::string imported = dir.file("imported.tvr");
        const std::string again = dir.file("again.txt");
        ASSERT_EQ(run("export " + entry.path().string() + " " + exported).status, 0) << entry.path();
        ASSERT_EQ(run("import " + exported + " " + imported).status, 0) << entry.path();
        ASSERT_EQ(run("export " + imported + " " + again).status, 0) << entry.path();
        EXPECT_EQ(readWholeFile(again), readWholeFile(exported)) << entry.path();
    }
    std::ofstream(text) << "tavrolin 6x6\nfleet 1 0 0 0 0\ncolumns - - - - - -\n......  -\n..x...  -\n";
    const CliRun bad = run("import " + text + " " + dir.file("bad.tvr"));
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "tavrolin-cli: " + text + ": line 5, column 3: a cell is one of . ~ o ^ v < > m\n");
    EXPECT_FALSE(fs::exists(dir.file("bad.tvr")));
}

}  // namespace
