/*
 * Checks the puzzle file byte by byte: what a save writes, what a load takes back, and what is
 * left when either one fails. Several tests encode a state, change logical bytes at known offsets,
 * turn them into the on-disk form with toTextMode and load the result over another open puzzle, so
 * that a refused file can be seen to leave it alone. Those offsets are counted before a carriage
 * return is put in front of each byte 10. The save tests also look at the folder afterwards, since
 * a save must leave nothing else behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>

#include "model/puzzle_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_puzzles.h"

namespace {

PuzzleState defaultPuzzleAfterFirstPaint()
{
    PuzzleState state = emptyPuzzle(10, 10);
    state.boardReady = 2;
    return state;
}

Bytes readBytes(const std::string& path) { return readFileBytes(path, PUZZLE_FILE_READ_SIZE).bytes; }

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Everything the file carries, plus what a failed load must not touch.
void expectSamePuzzle(const PuzzleState& actual, const PuzzleState& expected)
{
    // Comparing encoded bytes covers what the file stores, but the encoder writes the read error
    // as no status, so those two count as equal here.
    EXPECT_EQ(encodePuzzleFile(actual), encodePuzzleFile(expected));
    EXPECT_EQ(actual.resizePending, expected.resizePending);
    EXPECT_EQ(actual.altCellX, expected.altCellX);
    EXPECT_EQ(actual.altCellY, expected.altCellY);
}

class PuzzleFileTest : public ::testing::Test {
protected:
    // Declared before path, whose initial value asks it for a file name.
    TempDir dir;
    std::string path = dir.file("puzzle.tvr");
};

TEST_F(PuzzleFileTest, DefaultPuzzleMatchesTheLayoutByteForByte)
{
    // Built from the layout table alone: offsets, value + 48, raw codes.
    Bytes logical(PUZZLE_FILE_LOGICAL_SIZE, 0);
    logical[0] = 0;   // creation mode
    logical[1] = 2;   // painted
    logical[2] = 10;  // width, raw
    logical[3] = 10;  // height, raw
    logical[4] = 48 + 9;
    logical[5] = logical[6] = 48;  // unknownCells 0
    logical[7] = logical[8] = 48;  // moveCount 0
    for (int x = 0; x < 22; ++x) {
        for (int y = 0; y < 22; ++y) {
            const bool interior = x >= 1 && x <= 10 && y >= 1 && y <= 10;
            // Cells go column by column, two bytes each, the piece and then the given flag: cell
            // (1, 1) starts at 9 + 2 x 23 = 55. The ring around the board is given sea, code 27.
            logical[9 + 2 * (22 * x + y)] = interior ? 48 : 48 + 27;
            logical[10 + 2 * (22 * x + y)] = interior ? 48 : 49;
        }
    }
    // Six bytes for each of the 22 table lines, in use or not, so the block ends at 977 + 132 =
    // 1109, where the fleet starts. 148 is 48 + 100.
    for (int i = 0; i < 22; ++i) {
        for (int j = 0; j < 4; ++j) logical[977 + 6 * i + j] = 148;  // clues and remains: no clue
        logical[977 + 6 * i + 4] = 48 + 10;
        logical[977 + 6 * i + 5] = 48 + 10;
    }
    const int counts[5] = {4, 3, 2, 1, 0};
    for (int k = 0; k < 5; ++k) {
        logical[1109 + 2 * k] = static_cast<std::uint8_t>(48 + counts[k]);
        logical[1110 + 2 * k] = 48;
    }
    // Room for 300 moves of three bytes, x, y and piece, written in full even when no move was
    // made: 1119 + 900 = 2019, the place of the status.
    for (int i = 1119; i < 2019; ++i) logical[i] = 48;
    logical[2019] = 0;
    for (int i = 2020; i < 2024; ++i) logical[i] = 10;
    Bytes onDisk;
    // Six of the 2024 bytes are 10, the width, the height and the four closing ones, so the disk
    // holds 2030.
    for (std::uint8_t byte : logical) {
        if (byte == 10) onDisk.push_back(13);
        onDisk.push_back(byte);
    }

    ASSERT_FALSE(savePuzzleFile(defaultPuzzleAfterFirstPaint(), path));
    const Bytes saved = readBytes(path);
    EXPECT_EQ(saved.size(), 2030u);
    EXPECT_EQ(saved, onDisk);
    const Bytes opening = {0, 2, 13, 10, 13, 10, 57, 48, 48, 48, 48, 75, 49};
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), saved.begin()));
}

TEST_F(PuzzleFileTest, SizesOtherThanTenAreNotFollowedByCarriageReturns)
{
    PuzzleState state = emptyPuzzle(12, 5);
    ASSERT_FALSE(savePuzzleFile(state, path));
    // A width of 12 and a height of 5 need no carriage return, so just the four closing bytes add
    // one: 2024 + 4.
    EXPECT_EQ(readBytes(path).size(), 2028u);
}

TEST_F(PuzzleFileTest, EncodesNumbersAsOffsetBytesAndPairs)
{
    PuzzleState state = defaultPuzzleAfterFirstPaint();
    // A pair holds the hundreds and the rest, each with 48 added: 400 is 4 and 0, stored as the
    // characters '4' and '0'.
    state.unknownCells = 400;
    state.moveCount = 300;
    state.colClue[1] = NO_CLUE;
    const Bytes logical = encodePuzzleFile(state);
    EXPECT_EQ(logical.size(), static_cast<std::size_t>(PUZZLE_FILE_LOGICAL_SIZE));
    EXPECT_EQ(logical[5], '4');
    EXPECT_EQ(logical[6], '0');
    EXPECT_EQ(logical[7], '3');
    EXPECT_EQ(logical[8], '0');
    EXPECT_EQ(logical[977 + 6], 148);
}

TEST_F(PuzzleFileTest, SaveLoadSaveGivesBackEveryFieldAndTheSameBytes)
{
    const PuzzleState original = busyPuzzle();
    ASSERT_FALSE(savePuzzleFile(original, path));
    const Bytes first = readBytes(path);

    // A stored field that the load skipped would keep this state's value and show in the
    // comparison, while altCellX has to keep its 6.
    PuzzleState loaded;  // a different puzzle is open
    loaded.altCellX = 6;
    const LoadOutcome outcome = loadPuzzleFile(loaded, path);
    ASSERT_TRUE(outcome.loaded) << outcome.error.reason;

    EXPECT_EQ(encodePuzzleFile(loaded), encodePuzzleFile(original));
    EXPECT_EQ(loaded.boardWidth, 13);
    EXPECT_EQ(loaded.boardHeight, 10);
    EXPECT_EQ(loaded.undoY[299], 21);
    EXPECT_EQ(loaded.resizePending, 1);
    EXPECT_EQ(loaded.boardReady, 1);
    EXPECT_EQ(loaded.altCellX, 6);  // not in the file

    const std::string again = dir.file("again.tvr");
    ASSERT_FALSE(savePuzzleFile(loaded, again));
    EXPECT_EQ(readBytes(again), first);
}

TEST_F(PuzzleFileTest, SaveStoresNoStatusInsteadOfTheReadError)
{
    // After a failed load the good puzzle is open with the read error.
    PuzzleState open = busyPuzzle();
    open.solveStatus = STATUS_READ_ERROR;
    EXPECT_EQ(encodePuzzleFile(open)[2019], STATUS_NONE);
    ASSERT_FALSE(savePuzzleFile(open, path));

    PuzzleState state;
    ASSERT_TRUE(loadPuzzleFile(state, path).loaded);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(state.boardReady, 1);
}

TEST_F(PuzzleFileTest, OlderFileWithTheReadErrorReloadsAsAFailedLoad)
{
    PuzzleState saved = busyPuzzle();
    saved.boardReady = 2;
    Bytes logical = encodePuzzleFile(saved);
    // Patched in after encoding, because the encoder itself would write no status here.
    logical[2019] = STATUS_READ_ERROR;
    writeBytes(path, toTextMode(logical));

    PuzzleState state;
    ASSERT_TRUE(loadPuzzleFile(state, path).loaded);
    EXPECT_EQ(state.solveStatus, STATUS_READ_ERROR);
    EXPECT_EQ(state.boardReady, 2);
    EXPECT_EQ(state.resizePending, 1);
    EXPECT_EQ(state.boardWidth, 13);
}

TEST_F(PuzzleFileTest, WorkingCountsBeyondTheirBytesAreSavedClamped)
{
    struct Case {
        int saved, loaded;
    };
    // An offset pair holds -48..20799 and an offset byte -48..207 unchanged.
    const Case pairs[] = {{-4799, -48}, {-49, -48}, {-48, -48}, {20799, 20799}, {30000, 20799}};
    // One byte spans 0 - 48 = -48 to 255 - 48 = 207, and a pair goes up to 207 x 100 + 99 = 20799.
    // The two lists are used side by side in one save: the pairs for unknownCells, the bytes for
    // two single-byte fields.
    const Case bytes[] = {{-4799, -48}, {-48, -48}, {207, 207}, {208, 207}, {100000, 207}};
    for (int i = 0; i < 5; ++i) {
        PuzzleState state = busyPuzzle();
        // 30000 fits in 16 bits, so it is the save that clamps it and not this cast.
        state.unknownCells = static_cast<std::int16_t>(pairs[i].saved);
        state.fleet[2].remaining = bytes[i].saved;
        state.rowRemain[4] = bytes[i].saved;
        ASSERT_FALSE(savePuzzleFile(state, path));
        PuzzleState loaded;
        ASSERT_TRUE(loadPuzzleFile(loaded, path).loaded);
        EXPECT_EQ(loaded.unknownCells, pairs[i].loaded) << pairs[i].saved;
        EXPECT_EQ(loaded.fleet[2].remaining, bytes[i].loaded) << bytes[i].saved;
        EXPECT_EQ(loaded.rowRemain[4], bytes[i].loaded) << bytes[i].saved;
    }
}

TEST_F(PuzzleFileTest, MissingFileReportsReadErrorAndKeepsThePuzzle)
{
    PuzzleState state = busyPuzzle();
    state.solveStatus = STATUS_NONE;
    PuzzleState before = state;
    const LoadOutcome outcome = loadPuzzleFile(state, dir.file("absent.tvr"));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.error.problem, FileProblem::NotFound);
    EXPECT_FALSE(outcome.error.reason.empty());
    EXPECT_EQ(state.solveStatus, STATUS_READ_ERROR);
    before.solveStatus = STATUS_READ_ERROR;
    expectSamePuzzle(state, before);
}

TEST_F(PuzzleFileTest, FileCutAnywhereBeforeTheStatusEndsEarlyAndKeepsTheOpenPuzzle)
{
    // On disk, so that a cut can fall between the CR and the LF of a 10.
    PuzzleState busy = busyPuzzle();
    busy.boardWidth = 10;
    const Bytes onDisk = toTextMode(encodePuzzleFile(busy));
    // The closing bytes take 8 on disk and the status 1, so this is the index of the status. The
    // loop includes it: the longest cut file has everything up to the status but not the status
    // itself.
    const std::size_t status = onDisk.size() - 9;  // before the four closing CR LF
    for (std::size_t length = 0; length <= status; ++length) {
        writeBytes(path, Bytes(onDisk.begin(), onDisk.begin() + length));
        PuzzleState state = defaultPuzzleAfterFirstPaint();
        PuzzleState expected = state;
        expected.solveStatus = STATUS_READ_ERROR;
        const LoadOutcome outcome = loadPuzzleFile(state, path);
        ASSERT_FALSE(outcome.loaded) << length;
        ASSERT_EQ(outcome.error, (FileFailure{FileProblem::EndsEarly, "the file ends early"})) << length;
        expectSamePuzzle(state, expected);
    }
}

TEST_F(PuzzleFileTest, WhatFollowsTheStatusIsNotRead)
{
    const Bytes logical = encodePuzzleFile(busyPuzzle());
    // These 2020 bytes end with the status, at offset 2019. The endings are added after
    // toTextMode, so they reach the disk exactly as written here.
    const Bytes body(logical.begin(), logical.begin() + 2020);
    std::vector<Bytes> files;
    // Cut anywhere in the closing CR LF, the last line feed doubled, an
    // editor's end of file, a long tail.
    const Bytes whole = toTextMode(logical);
    for (std::size_t cut = whole.size() - 8; cut <= whole.size(); ++cut) files.emplace_back(whole.begin(), whole.begin() + cut);
    for (const std::string ending : {"\n\n\n\n\n", "\n\n\n\n\r\n", "\n\n\n\n\x1a", "x", "\n\r"}) {
        files.push_back(toTextMode(body));
        files.back().insert(files.back().end(), ending.begin(), ending.end());
    }
    files.push_back(whole);
    files.back().resize(1 << 20, 'z');
    for (const Bytes& file : files) {
        writeBytes(path, file);
        PuzzleState state = defaultPuzzleAfterFirstPaint();
        const LoadOutcome outcome = loadPuzzleFile(state, path);
        ASSERT_TRUE(outcome.loaded) << file.size() << ": " << outcome.error.reason;
        EXPECT_EQ(encodePuzzleFile(state), logical);
    }
}

TEST_F(PuzzleFileTest, ALargeFileOrADeviceIsReadOnlyAsFarAsAPuzzleFileGoes)
{
    // Sparse: three hundred megabytes that take no room on disk.
    writeBytes(path, {});
    std::filesystem::resize_file(path, 300u << 20);
    // The device never ends, so a read without a limit would not return. Its zeros give a width of
    // 0, which is refused.
    for (const std::string& file : {path, std::string("/dev/zero")}) {
        PuzzleState state = busyPuzzle();
        const LoadOutcome outcome = loadPuzzleFile(state, file);
        EXPECT_FALSE(outcome.loaded) << file;
        EXPECT_EQ(outcome.error, (FileFailure{FileProblem::NotPuzzleFile, "not a puzzle file (board width out of range)"}))
            << file;
        EXPECT_EQ(state.boardWidth, 13);
    }
}

TEST_F(PuzzleFileTest, ValuesOutOfRangeAreRefusedAndKeepTheOpenPuzzle)
{
    struct Change {
        int offset;
        int byte;
    };
    struct Case {
        const char* what;
        std::vector<Change> changes;
    };
    const int cellOneOne = 9 + 2 * (22 * 1 + 1);
    // Each case starts from a valid 10 x 10 puzzle, so what it changes is the reason for the
    // refusal. Some need several bytes: a move count of 301 is 3 and 1, and a recorded move needs
    // a count of 1 to be held to the board, here with x at 0 or at 11, past the width of 10. The
    // stale move sits in the sixth record while the count is 0; even there x must stay below 22.
    const Case cases[] = {
        {"mode", {{0, 4}}},
        {"paint phase", {{1, 3}}},
        {"width too small", {{2, 4}}},
        {"width too large", {{2, 21}}},
        {"width negative", {{2, 0xFF}}},
        {"height", {{3, 0}}},
        {"palette item 0", {{4, 48}}},
        {"palette item 25", {{4, 48 + 25}}},
        {"move count 301", {{7, 48 + 3}, {8, 48 + 1}}},
        {"move count negative", {{7, 48 - 1}}},
        {"unknown piece code", {{cellOneOne, 48 + 5}}},
        {"given flag 2", {{cellOneOne + 1, 48 + 2}}},
        {"given undecided cell", {{cellOneOne + 1, 49}}},
        {"given ship of unknown shape", {{cellOneOne, 48 + 10}, {cellOneOne + 1, 49}}},
        {"ring cell not sea", {{9, 48}}},
        {"column clue 16", {{977 + 6, 48 + 16}}},
        {"row clue 99", {{977 + 6 * 3 + 1, 48 + 99}}},
        {"submarines 16", {{1109, 48 + 16}}},
        {"destroyers 8", {{1111, 48 + 8}}},
        {"recorded move outside the board", {{8, 48 + 1}, {1119, 48 + 0}, {1120, 48 + 1}}},
        {"recorded move past the width", {{8, 48 + 1}, {1119, 48 + 11}, {1120, 48 + 1}}},
        {"stale move outside the table", {{1119 + 3 * 5, 48 + 22}}},
        {"undo piece 8", {{1121, 48 + 8}}},
        {"status 6", {{2019, 6}}},
        {"status negative", {{2019, 0xFF}}},
    };
    const Bytes valid = encodePuzzleFile(defaultPuzzleAfterFirstPaint());
    for (const Case& c : cases) {
        Bytes logical = valid;
        for (const Change& change : c.changes) logical[change.offset] = static_cast<std::uint8_t>(change.byte);
        // Converted after the change, so that the disk form stays right when a change replaces a
        // 10, as those of the width and height do.
        writeBytes(path, toTextMode(logical));
        PuzzleState state = busyPuzzle();
        PuzzleState expected = state;
        expected.solveStatus = STATUS_READ_ERROR;
        const LoadOutcome outcome = loadPuzzleFile(state, path);
        EXPECT_FALSE(outcome.loaded) << c.what;
        expectSamePuzzle(state, expected);
    }
}

TEST_F(PuzzleFileTest, ForeignFileIsRefused)
{
    // 3000 bytes are more than a puzzle file has, so this one is refused for its values and not
    // for ending early.
    writeBytes(path, Bytes(3000, 'A'));
    PuzzleState state = busyPuzzle();
    EXPECT_FALSE(loadPuzzleFile(state, path).loaded);
    EXPECT_EQ(state.boardWidth, 13);
}

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, which the save can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; with the hard one kept, the destructor may raise it
        // again without special rights.
        const rlimit limited{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Sorted, because a directory is listed in no set order; folders and links are listed too.
std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PuzzleFileTest, FailedSaveReportsAndLeavesTheOldFileAlone)
{
    ASSERT_FALSE(savePuzzleFile(defaultPuzzleAfterFirstPaint(), path));
    const Bytes old = readBytes(path);
    {
        // Far below the 2024 bytes of a puzzle, so the write has to fail. The limit holds for the
        // whole process, hence the short scope.
        const FileSizeLimit full(100);
        const auto error = savePuzzleFile(busyPuzzle(), path);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, (FileFailure{FileProblem::SystemError, std::strerror(EFBIG)}));
    }
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(namesIn(dir.file("")), std::vector<std::string>{"puzzle.tvr"});  // no temporary file left

    // Opening a pipe for writing can wait for a reader that never comes, so the save has to refuse
    // it by its type.
    mkfifo(dir.file("pipe").c_str(), 0600);
    struct Case {
        std::string target;
        FileFailure failure;
    };
    const Case refused[] = {
        {dir.file("no/such/folder.tvr"), {FileProblem::NotFound, "No such file or directory"}},
        {dir.file(""), {FileProblem::IsFolder, "is a folder"}},
        {dir.file("pipe"), {FileProblem::NotRegularFile, "is not a regular file"}},
        {"", {FileProblem::NoFileName, "no file name"}},
    };
    for (const Case& c : refused) EXPECT_EQ(savePuzzleFile(busyPuzzle(), c.target), c.failure) << c.target;
    EXPECT_EQ(namesIn(dir.file("")), (std::vector<std::string>{"pipe", "puzzle.tvr"}));
}

TEST_F(PuzzleFileTest, SaveWritesThroughNoOtherName)
{
    // The names a save once used for its temporary file belong to others.
    const std::string bystander = path + ".tmp~";
    const std::string victim = dir.file("victim");
    writeBytes(bystander, {'b'});
    writeBytes(victim, {'v'});
    // If the save wrote to this name, the link would carry its bytes into victim.
    std::filesystem::create_symlink(victim, dir.file("other.tvr.tmp~"));

    ASSERT_FALSE(savePuzzleFile(busyPuzzle(), path));
    ASSERT_FALSE(savePuzzleFile(busyPuzzle(), dir.file("other.tvr")));
    EXPECT_EQ(readBytes(bystander), Bytes{'b'});
    EXPECT_EQ(readBytes(victim), Bytes{'v'});
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("other.tvr")));
    EXPECT_EQ(namesIn(dir.file("")),
              (std::vector<std::string>{"other.tvr", "other.tvr.tmp~", "puzzle.tvr", "puzzle.tvr.tmp~", "victim"}));
}

TEST_F(PuzzleFileTest, SaveThroughALinkReplacesTheFileItLeadsTo)
{
    std::filesystem::create_directory(dir.file("kept"));
    const std::string real = dir.file("kept/real.tvr");
    writeBytes(real, {'o', 'l', 'd'});
    // The target is relative, so it has to be resolved from the folder of the link and not from
    // the working directory.
    std::filesystem::create_symlink("kept/real.tvr", path);

    ASSERT_FALSE(savePuzzleFile(busyPuzzle(), path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readBytes(real), toTextMode(encodePuzzleFile(busyPuzzle())));
    EXPECT_EQ(namesIn(dir.file("kept")), std::vector<std::string>{"real.tvr"});

    // A link to nothing, or to a folder, has no file to replace.
    std::filesystem::create_symlink("missing.tvr", dir.file("dangling.tvr"));
    std::filesystem::create_directory_symlink("kept", dir.file("folder.tvr"));
    EXPECT_EQ(savePuzzleFile(busyPuzzle(), dir.file("dangling.tvr"))->problem, FileProblem::BrokenLink);
    EXPECT_EQ(savePuzzleFile(busyPuzzle(), dir.file("folder.tvr")), (FileFailure{FileProblem::IsFolder, "is a folder"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.tvr")));
}

TEST_F(PuzzleFileTest, SaveKeepsThePermissionBitsOfTheFileItReplaces)
{
    namespace fs = std::filesystem;
    writeBytes(path, {});
    // A usual umask does not give the mode 0604, so finding it after the save shows that the bits
    // came from the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_FALSE(savePuzzleFile(busyPuzzle(), path));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    // A new file starts from 0666, and 0666 without the bits of 027 is 0640. The umask belongs to
    // the whole process, so it is put back before a failed check can leave the test.
    const mode_t previous = umask(027);
    const std::string fresh = dir.file("fresh.tvr");
    const auto error = savePuzzleFile(busyPuzzle(), fresh);
    umask(previous);
    ASSERT_FALSE(error);
    EXPECT_EQ(fs::status(fresh).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReadFileBytes, ReadsUpToTheLimitAndRefusesMore)
{
    TempDir dir;
    const std::string path = dir.file("bytes");
    writeBytes(path, Bytes(10, 'a'));
    // The limit itself is still allowed: ten bytes pass at 10 and are an error at 9.
    EXPECT_EQ(readFileBytes(path, 10).bytes, Bytes(10, 'a'));
    EXPECT_FALSE(readFileBytes(path, 10).error);
    EXPECT_EQ(readFileBytes(path, 9).error, (FileFailure{FileProblem::TooLarge, "larger than 9 bytes"}));
    EXPECT_EQ(readFileBytes(dir.file("absent"), 9).error, (FileFailure{FileProblem::NotFound, "No such file or directory"}));
}

TEST(TextMode, LineFeedsGoToDiskAsCarriageReturnLineFeed)
{
    // The lone 13s stay as they are and just the two 10s gain a byte. Reading back drops a 13 only
    // where a 10 follows, so the first 13 survives in front of its pair, and so does a 13 at the
    // very end.
    const Bytes logical = {13, 10, 10, 13, 5};
    const Bytes onDisk = toTextMode(logical);
    EXPECT_EQ(onDisk, (Bytes{13, 13, 10, 13, 10, 13, 5}));
    EXPECT_EQ(fromTextMode(onDisk), logical);
    EXPECT_EQ(fromTextMode(Bytes{13}), Bytes{13});
}

}  // namespace
