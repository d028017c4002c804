#include <gtest/gtest.h>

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

// A state with every saved field away from its start value. Width 13 is
// stored as the raw byte 13 right before the height's line feed.
PuzzleState busyPuzzle()
{
    PuzzleState state = emptyPuzzle(13, 10);
    state.editMode = MODE_SOLVE_MOVES;
    state.boardReady = 1;
    state.selectedItem = 5;
    state.unknownCells = 387;
    state.moveCount = 2;
    state.cells[1][1] = {PIECE_LEFT, 1};
    state.cells[2][1] = {PIECE_RIGHT, 1};
    state.cells[4][4] = {PIECE_SEA, 1};
    state.cells[13][10] = {PIECE_SINGLE, 0};
    state.cells[7][3] = {PIECE_SHIP, 0};
    state.cells[8][8] = {PIECE_SEA, 0};
    state.colClue[1] = 0;
    state.colClue[13] = 15;
    state.rowClue[10] = 7;
    state.colRemain[2] = 103;
    state.rowRemain[5] = 2;
    state.colUnknown[3] = 4;
    state.rowUnknown[9] = 0;
    state.fleet = {{{15, 3}, {7, 0}, {2, 1}, {0, 0}, {1, 1}}};
    state.undoX[0] = 13;
    state.undoY[0] = 10;
    state.undoPiece[0] = 0;
    state.undoX[1] = 8;
    state.undoY[1] = 8;
    state.undoPiece[1] = 7;
    state.undoX[299] = 20;  // a stale entry past the recorded moves
    state.undoY[299] = 21;
    state.undoPiece[299] = 6;
    state.solveStatus = STATUS_ALTERNATIVE;
    return state;
}

Bytes readBytes(const std::string& path) { return readFileBytes(path).bytes; }

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Everything the file carries, plus what a failed load must not touch.
void expectSamePuzzle(const PuzzleState& actual, const PuzzleState& expected)
{
    EXPECT_EQ(encodePuzzleFile(actual), encodePuzzleFile(expected));
    EXPECT_EQ(actual.resizePending, expected.resizePending);
    EXPECT_EQ(actual.altCellX, expected.altCellX);
    EXPECT_EQ(actual.altCellY, expected.altCellY);
}

class PuzzleFileTest : public ::testing::Test {
protected:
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
            logical[9 + 2 * (22 * x + y)] = interior ? 48 : 48 + 27;
            logical[10 + 2 * (22 * x + y)] = interior ? 48 : 49;
        }
    }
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
    for (int i = 1119; i < 2019; ++i) logical[i] = 48;
    logical[2019] = 0;
    for (int i = 2020; i < 2024; ++i) logical[i] = 10;
    Bytes onDisk;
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
    EXPECT_EQ(readBytes(path).size(), 2028u);
}

TEST_F(PuzzleFileTest, EncodesNumbersAsOffsetBytesAndPairs)
{
    PuzzleState state = defaultPuzzleAfterFirstPaint();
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

    PuzzleState loaded;  // a different puzzle is open
    loaded.altCellX = 6;
    const LoadOutcome outcome = loadPuzzleFile(loaded, path);
    ASSERT_TRUE(outcome.loaded) << outcome.error;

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

TEST_F(PuzzleFileTest, FileSavedWithTheReadErrorReloadsAsAFailedLoad)
{
    PuzzleState saved = busyPuzzle();
    saved.boardReady = 2;
    saved.solveStatus = STATUS_READ_ERROR;
    ASSERT_FALSE(savePuzzleFile(saved, path));

    PuzzleState state;
    ASSERT_TRUE(loadPuzzleFile(state, path).loaded);
    EXPECT_EQ(state.solveStatus, STATUS_READ_ERROR);
    EXPECT_EQ(state.boardReady, 2);
    EXPECT_EQ(state.resizePending, 1);
    EXPECT_EQ(state.boardWidth, 13);
}

TEST_F(PuzzleFileTest, MissingFileReportsReadErrorAndKeepsThePuzzle)
{
    PuzzleState state = busyPuzzle();
    state.solveStatus = STATUS_NONE;
    PuzzleState before = state;
    const LoadOutcome outcome = loadPuzzleFile(state, dir.file("absent.tvr"));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(state.solveStatus, STATUS_READ_ERROR);
    before.solveStatus = STATUS_READ_ERROR;
    expectSamePuzzle(state, before);
}

TEST_F(PuzzleFileTest, FileEndingEarlyKeepsTheOpenPuzzle)
{
    const Bytes logical = encodePuzzleFile(busyPuzzle());
    for (std::size_t length : {0, 1, 4, 8, 9, 500, 977, 1109, 1119, 2018, 2019}) {
        writeBytes(path, toTextMode(Bytes(logical.begin(), logical.begin() + length)));
        PuzzleState state = defaultPuzzleAfterFirstPaint();
        PuzzleState expected = state;
        expected.solveStatus = STATUS_READ_ERROR;
        EXPECT_FALSE(loadPuzzleFile(state, path).loaded) << length;
        expectSamePuzzle(state, expected);
    }
}

TEST_F(PuzzleFileTest, FileEndingRightAfterTheStatusLoads)
{
    const Bytes logical = encodePuzzleFile(busyPuzzle());
    Bytes longer = toTextMode(Bytes(logical.begin(), logical.begin() + 2020));
    writeBytes(path, longer);
    PuzzleState state;
    EXPECT_TRUE(loadPuzzleFile(state, path).loaded);
    EXPECT_EQ(state.solveStatus, STATUS_ALTERNATIVE);

    longer = toTextMode(logical);
    longer.insert(longer.end(), {'x', 'y', 13});  // bytes after the end are ignored
    writeBytes(path, longer);
    EXPECT_TRUE(loadPuzzleFile(state, path).loaded);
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
    writeBytes(path, Bytes(3000, 'A'));
    PuzzleState state = busyPuzzle();
    EXPECT_FALSE(loadPuzzleFile(state, path).loaded);
    EXPECT_EQ(state.boardWidth, 13);
}

TEST_F(PuzzleFileTest, FailedSaveReportsAndLeavesTheOldFile)
{
    ASSERT_FALSE(savePuzzleFile(defaultPuzzleAfterFirstPaint(), path));
    const Bytes old = readBytes(path);

    // The temporary file beside the target cannot be created.
    std::filesystem::create_directory(path + ".tmp~");
    EXPECT_TRUE(savePuzzleFile(busyPuzzle(), path).has_value());
    EXPECT_EQ(readBytes(path), old);

    EXPECT_TRUE(savePuzzleFile(busyPuzzle(), dir.file("no/such/folder.tvr")).has_value());
    EXPECT_TRUE(savePuzzleFile(busyPuzzle(), dir.file("")).has_value());  // the folder itself
}

TEST_F(PuzzleFileTest, SaveLeavesNoTemporaryFileBehind)
{
    ASSERT_FALSE(savePuzzleFile(busyPuzzle(), path));
    ASSERT_FALSE(savePuzzleFile(busyPuzzle(), path));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(TextMode, LineFeedsGoToDiskAsCarriageReturnLineFeed)
{
    const Bytes logical = {13, 10, 10, 13, 5};
    const Bytes onDisk = toTextMode(logical);
    EXPECT_EQ(onDisk, (Bytes{13, 13, 10, 13, 10, 13, 5}));
    EXPECT_EQ(fromTextMode(onDisk), logical);
    EXPECT_EQ(fromTextMode(Bytes{13}), Bytes{13});
}

}  // namespace
