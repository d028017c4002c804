/*
 * Runs the safe file writer against real files, links, devices, a full disk and killed processes.
 * The tests put an old file in place, attempt a write, and then look at the content, the mode or
 * owner, and the names left in the folder, because a write must either replace the file as a whole
 * or leave it as it was. Tests that need root or a mounted disk skip themselves where they cannot
 * have it.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "model/safe_file_writer.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const Bytes OLD = {'o', 'l', 'd'};
const Bytes NEW = {'n', 'e', 'w', '\n'};

Bytes contentOf(const std::string& path) { return readFileBytes(path, 1 << 20).bytes; }

// An empty result from writeFileSafely means success. The assertion leaves only this helper, not
// the calling test.
void put(const std::string& path, const Bytes& bytes) { ASSERT_FALSE(writeFileSafely(path, bytes)); }

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory order is unspecified, hence the sort. Names with a leading dot are listed too,
    // which the checks for leftover temporary files depend on.
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    // Must stay declared before target, whose initializer calls dir.file.
    TempDir dir;
    std::string target = dir.file("out.tvr");
};

TEST_F(SafeFileWriterTest, RefusesWhatIsNotARegularFileBeforeWritingAnything)
{
    mkfifo(dir.file("pipe").c_str(), 0600);
    fs::create_symlink("missing", dir.file("dangling"));
    fs::create_symlink("loop-b", dir.file("loop-a"));
    fs::create_symlink("loop-a", dir.file("loop-b"));
    fs::create_directory(dir.file("folder"));
    struct Case {
        std::string name;
        FileProblem problem;
    };
    std::vector<Case> cases = {
        {"pipe", FileProblem::NotRegularFile},
        {"dangling", FileProblem::BrokenLink},
        {"loop-a", FileProblem::BrokenLink},
        {"folder", FileProblem::IsFolder},
    };
    // A device as /dev/null is, made where only this test looks.
    if (mknod(dir.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        cases.push_back({"null", FileProblem::NotRegularFile});
    }
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        const auto checked = checkWriteTarget(path);
        ASSERT_TRUE(checked) << c.name;
        EXPECT_EQ(checked->problem, c.problem) << c.name;
        // The write has to refuse with the same failure as the check, even when it may replace
        // protected files.
        EXPECT_EQ(writeFileSafely(path, NEW, {.replaceWriteProtected = true}), checked) << c.name;
    }
    // A write that followed the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(dir.file("missing")));
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe")));
    if (cases.size() == 5) {
        EXPECT_TRUE(fs::is_character_file(dir.file("null")));
    }
    EXPECT_EQ(checkWriteTarget(dir.file("no/such/folder.tvr")), (FileFailure{FileProblem::NotFound, "No such file or directory"}));
    EXPECT_EQ(checkWriteTarget(""), (FileFailure{FileProblem::NoFileName, "no file name"}));
}

TEST_F(SafeFileWriterTest, AWriteProtectedFileIsReplacedOnlyWhenAskedAndStaysProtected)
{
    put(target, OLD);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const FileFailure protectedFile{FileProblem::WriteProtected, "is write-protected"};
    // Expected for root as well, whom mode 0444 alone does not keep from opening the file for
    // writing.
    EXPECT_EQ(checkWriteTarget(target), protectedFile);
    EXPECT_EQ(writeFileSafely(target, NEW), protectedFile);
    EXPECT_EQ(contentOf(target), OLD);

    EXPECT_FALSE(writeFileSafely(target, NEW, {.replaceWriteProtected = true}));
    EXPECT_EQ(contentOf(target), NEW);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SafeFileWriterTest, KeepsTheOwnerAndGroupOfTheFileItReplaces)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
    put(target, OLD);
    // The two ids differ, so an exchange of owner and group would show.
    ASSERT_EQ(chown(target.c_str(), 4321, 8765), 0);
    chmod(target.c_str(), 0640);
    put(target, NEW);
    struct stat status {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(SafeFileWriterTest, AFullDiskIsAnErrorThatKeepsTheOldFile)
{
    const std::string folder = dir.file("small");
    const auto disk = SmallDisk::mount(folder, 64 * 1024);
    if (!disk) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string path = folder + "/puzzle.tvr";
    put(path, OLD);
    // The old file has to be in place first; once the disk is full it could not be written either.
    disk->fill();
    EXPECT_EQ(writeFileSafely(path, Bytes(32 * 1024, 'x')), (FileFailure{FileProblem::DiskFull, "No space left on device"}));
    EXPECT_EQ(contentOf(path), OLD);
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"filler", "puzzle.tvr"}));
}

TEST_F(SafeFileWriterTest, AWriterKilledWhileWritingLeavesTheOldFileAndNoTemporaryFile)
{
    put(target, OLD);
    // The 64 MiB have to keep the child writing beyond the longest delay of 10 ms; a write that
    // finished earlier would have replaced the old file.
    const Bytes large(64 << 20, 'x');
    for (int delay : {1, 5, 10}) {
        const pid_t child = fork();
        if (child == 0) {
            writeFileSafely(target, large);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // SIGKILL cannot be caught, so clean-up code in the child cannot be what keeps the folder
        // free of temporary files. waitpid makes sure the child has ended before the checks.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(contentOf(target), OLD) << delay;
        EXPECT_EQ(namesIn(dir.file("")), std::vector<std::string>{"out.tvr"}) << delay;
    }
}

TEST_F(SafeFileWriterTest, RemovesTheTemporaryFilesOfWritersThatAreGone)
{
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // An ended child keeps its process id until it is reaped, so only after this call does the id
    // belong to no process.
    waitpid(gone, nullptr, 0);
    const std::string ofGone = ".tavrolin-" + std::to_string(gone) + "-0badcafe.tmp";
    const std::string ofLiving = ".tavrolin-" + std::to_string(getpid()) + "-0badcafe.tmp";
    const std::string oldStyle = ".tavrolin-1234abcd.tmp";
    const std::string recentOldStyle = ".tavrolin-5678abcd.tmp";
    for (const std::string& name : {ofGone, ofLiving, oldStyle, recentOldStyle, std::string("notes.tmp")}) {
        put(dir.file(name), OLD);
    }
    // Names without a process id are told apart by age: this one, now two hours old, has to go,
    // while the fresh one stays.
    fs::last_write_time(dir.file(oldStyle), fs::file_time_type::clock::now() - std::chrono::hours(2));

    put(target, NEW);
    std::vector<std::string> kept = {ofLiving, recentOldStyle, "notes.tmp", "out.tvr"};
    // The order depends on this process's id: 4000 sorts before 5678abcd, 600 after it.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(namesIn(dir.file("")), kept);
}

}  // namespace
