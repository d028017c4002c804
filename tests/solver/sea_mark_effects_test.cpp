// The trials leave out the passes that a sea mark on a stable board cannot
// wake. Checked against the passes themselves: on stable boards of
// generated puzzles, and on boards one assumption deeper, every undecided
// cell is marked sea and each pass said to rest is run on the result; it
// must change nothing and find no contradiction. The slot summary's count
// of a mark must equal a new scan of the marked board, and the screen that
// leaves cells out must answer as the full question.
#include <gtest/gtest.h>

#include "solver/sea_mark_effects.h"
#include "tests/solver/stable_boards.h"
#include "tests/support/board_pictures.h"

namespace {

// Whether the pass leaves the board exactly as it is, without a contradiction.
bool rests(const PuzzleState& board, DeductionPass pass)
{
    PuzzleState after = board;
    after.solveStatus = STATUS_NONE;
    after.progressMade = 0;
    pass(after);
    return after.solveStatus != STATUS_INVALID && after.progressMade == 0 && sameWorkingState(after, board);
}

bool isStable(const PuzzleState& board)
{
    for (const DeductionPassInfo& pass : DEDUCTION_PASSES) {
        if (!rests(board, pass.run)) return false;
    }
    return true;
}

// Calls `check(x, y)` for every undecided cell of the board.
template <typename Check>
void forEachUndecided(const PuzzleState& board, Check check)
{
    for (int x = 1; x <= board.boardWidth; ++x) {
        for (int y = 1; y <= board.boardHeight; ++y) {
            if (board.cells[x][y].piece == PIECE_UNDECIDED) check(x, y);
        }
    }
}

// Marks every undecided cell of the stable board sea in turn and runs each
// pass said to rest: it must change nothing. Returns the passes run.
int checkPassesSaidToRest(const PuzzleState& board)
{
    int restingChecked = 0;
    SlotSummary slots;
    slots.build(board);
    forEachUndecided(board, [&](int x, int y) {
        const unsigned woken = passesWokenBySea(board, x, y, slots);
        PuzzleState marked = board;
        markSea(marked, x, y);
        for (int pass = 0; pass < PASS_COUNT; ++pass) {
            if ((woken & (1U << pass)) != 0) continue;
            ++restingChecked;
            EXPECT_TRUE(rests(marked, DEDUCTION_PASSES[pass].run)) << DEDUCTION_PASSES[pass].name << " after sea at " << x << ", " << y;
        }
    });
    return restingChecked;
}

class SeaMarkEffects : public ::testing::TestWithParam<BoardSet> {};

TEST_P(SeaMarkEffects, PassesSaidToRestDoNothing)
{
    const BoardSet& set = GetParam();
    const std::vector<PuzzleState> boards = stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells);
    ASSERT_FALSE(boards.empty());
    int restingChecked = 0;
    for (const PuzzleState& board : boards) {
        ASSERT_TRUE(isStable(board));
        restingChecked += checkPassesSaidToRest(board);
    }
    EXPECT_GT(restingChecked, 0);  // the boards test something
}

// Two middles not yet oriented, one cell apart in column 5: with carriers in
// the fleet they may be one ship, and the pieces show one long ship. Sea
// between them shows two, as many as the fleet's long ships, and the ship
// cell below the given end in column 10 becomes its bottom. Sea above a
// middle orients it.
TEST(SeaMarkEffects, MarksBesideMiddlesWakeWhatTheyChange)
{
    Picture picture(12, "............");
    picture[2][4] = 'M';
    picture[4][4] = 'M';
    picture[7][9] = 'T';
    PuzzleState board = makePuzzle(picture, {3, 2, 1, 0, 1});
    buildWorkingState(board);
    propagate(board);
    ASSERT_EQ(board.solveStatus, STATUS_UNSOLVABLE);
    ASSERT_TRUE(isStable(board));
    ASSERT_EQ(board.cells[5][4].piece, PIECE_UNDECIDED);
    ASSERT_EQ(board.cells[10][9].piece, PIECE_SHIP);
    EXPECT_GT(checkPassesSaidToRest(board), 0);

    SlotSummary slots;
    slots.build(board);
    EXPECT_NE(passesWokenBySea(board, 5, 4, slots) & PASS_SHAPES, 0U);
    EXPECT_NE(passesWokenBySea(board, 5, 2, slots) & PASS_ORIENT_MIDDLES, 0U);
}

// The slot summary's count of a mark equals a new scan of the marked board;
// its quick test, by which the screen leaves cells out, never says the
// analysis rests where that count says otherwise; and the screen answers as
// passesWokenBySea does.
TEST_P(SeaMarkEffects, SlotSummaryAndScreenCountAsAFreshScanWould)
{
    const BoardSet& set = GetParam();
    int surelyResting = 0;
    for (const PuzzleState& board : stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells)) {
        SlotSummary slots;
        slots.build(board);
        SeaMarkScreen screen;
        screen.build(board);
        forEachUndecided(board, [&](int x, int y) {
            PuzzleState marked = board;
            markSea(marked, x, y);
            SlotSummary rescanned;
            rescanned.build(marked);
            EXPECT_EQ(slots.totalsAfterSea(board, x, y), rescanned.totals()) << "sea at " << x << ", " << y;
            EXPECT_EQ(screen.passesWoken(board, x, y), passesWokenBySea(board, x, y, slots))
                << "sea at " << x << ", " << y;
            if (slots.surelyRestsAfterSea(x, y)) {
                ++surelyResting;
                EXPECT_TRUE(slots.restsAfterSea(board, x, y)) << "sea at " << x << ", " << y;
            }
            if (slots.surelyRestsAfterAnySea()) {
                EXPECT_TRUE(slots.surelyRestsAfterSea(x, y));
            }
        });
    }
    EXPECT_GT(surelyResting, 0);  // the boards test something
}

// The trials screen each board one assumption deeper from the screen of
// the board before it, scanning again only the lines that differ: the same
// answers as a screen of its own. A sea mark that wakes nothing changes no
// line but its column and row.
TEST_P(SeaMarkEffects, ScreenOfADeeperBoardBuiltFromTheBoardBefore)
{
    const BoardSet& set = GetParam();
    const std::vector<PuzzleState> boards = stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells);
    ASSERT_FALSE(boards.empty());
    const PuzzleState& base = boards.front();
    SolverSnapshot baseBoard;
    saveSnapshot(base, baseBoard);
    const ShipRows baseShips = shipRowsOf(base);
    SlotSummary baseSlots;
    baseSlots.build(base);
    SeaMarkScreen baseScreen;
    baseScreen.build(base);
    std::vector<PuzzleState> deeper(boards.begin() + 1, boards.end());
    forEachUndecided(base, [&](int x, int y) {
        if (baseScreen.passesWoken(base, x, y) != 0) return;
        PuzzleState marked = base;
        markSea(marked, x, y);
        const AlikeLines alike = linesAlike(marked, baseBoard, baseShips);
        const AlikeLines hint = allLinesBut(marked, x, y);
        EXPECT_EQ(hint.columns & ~alike.columns, 0U) << "sea at " << x << ", " << y;
        EXPECT_EQ(hint.rows & ~alike.rows, 0U) << "sea at " << x << ", " << y;
        deeper.push_back(marked);
    });
    for (const PuzzleState& board : deeper) {
        const AlikeLines alike = linesAlike(board, baseBoard, baseShips);
        SlotSummary slots;
        slots.build(board);
        SlotSummary alikeSlots;
        alikeSlots.buildAlike(board, baseSlots, alike);
        EXPECT_EQ(alikeSlots.totals(), slots.totals());
        SeaMarkScreen screen;
        screen.buildAlike(board, baseScreen, alike);
        forEachUndecided(board, [&](int x, int y) {
            EXPECT_EQ(alikeSlots.totalsAfterSea(board, x, y), slots.totalsAfterSea(board, x, y));
            EXPECT_EQ(alikeSlots.surelyRestsAfterSea(x, y), slots.surelyRestsAfterSea(x, y));
            EXPECT_EQ(screen.passesWoken(board, x, y), passesWokenBySea(board, x, y, slots))
                << "sea at " << x << ", " << y;
        });
    }
}

// A bound trial takes away the hundred of an unclued line's value on a
// stable board: every pass said to rest must change nothing.
TEST_P(SeaMarkEffects, BoundTrialWakesOnlyThePassesThatReadTheHundred)
{
    const BoardSet& set = GetParam();
    int restingChecked = 0;
    for (const PuzzleState& board : stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells)) {
        for (const Lines lines : {Lines::Columns, Lines::Rows}) {
            for (int line = 1; line <= lineTables(board, lines).count; ++line) {
                if (lineTables(board, lines).remain[line] <= UNCLUED_BASE) continue;
                PuzzleState exact = board;
                lineTables(exact, lines).remain[line] -= UNCLUED_BASE;
                for (int pass = 0; pass < PASS_COUNT; ++pass) {
                    if ((PASSES_RESTING_AFTER_BOUND & (1U << pass)) == 0) continue;
                    ++restingChecked;
                    EXPECT_TRUE(rests(exact, DEDUCTION_PASSES[pass].run))
                        << DEDUCTION_PASSES[pass].name << " after the bound of line " << line;
                }
            }
        }
    }
    if (set.uncluedLines > 0) {
        EXPECT_GT(restingChecked, 0);  // the boards test something
    }
}

// On the open board of the start-up puzzle the quick test leaves every sea
// mark out, and none wakes a pass.
TEST(SeaMarkScreen, LeavesOutEveryMarkOnAnOpenBoard)
{
    PuzzleState board;
    resetPuzzle(board);
    board.editMode = MODE_SOLVE;
    buildWorkingState(board);
    propagate(board);
    ASSERT_EQ(board.solveStatus, STATUS_UNSOLVABLE);
    SlotSummary slots;
    slots.build(board);
    EXPECT_TRUE(slots.surelyRestsAfterAnySea());
    SeaMarkScreen screen;
    screen.build(board);
    forEachUndecided(board, [&](int x, int y) { EXPECT_EQ(screen.passesWoken(board, x, y), 0U); });
}

INSTANTIATE_TEST_SUITE_P(GeneratedBoards, SeaMarkEffects,
                         ::testing::Values(BoardSet{8, 3, 0, 0}, BoardSet{10, 1, 0, 0}, BoardSet{10, 5, 4, 0},
                                           BoardSet{12, 2, 3, 10}, BoardSet{15, 4, 0, 0}, BoardSet{20, 2, 0, 0},
                                           BoardSet{20, 6, 6, 40}, BoardSet{10, 7, 12, 0},
                                           BoardSet{12, 9, 16, 6}, BoardSet{8, 4, 10, 0}, BoardSet{15, 3, 20, 10},
                                           BoardSet{6, 6, 3, 6}));

// One sea mark more would leave the undecided cells exactly the ship cells
// still to place: any mark wakes the fill of the whole board.
TEST(SeaMarkScreen, AsksAboutEveryCellWhenOneMoreSeaLeavesOnlyShips)
{
    PuzzleState board = stableBoards(8, 3, 0, 0).front();
    board.shipCellsLeft = std::int16_t(board.unknownCells - 1);
    SeaMarkScreen screen;
    screen.build(board);
    forEachUndecided(board, [&](int x, int y) {
        EXPECT_NE(screen.passesWoken(board, x, y) & PASS_FILL_SATISFIED, 0U) << "sea at " << x << ", " << y;
    });
}

TEST(SeaMarkEffects, MarkLeavingNoOpenCellWakesEveryPass)
{
    PuzzleState board = stableBoards(8, 3, 0, 0).front();
    SlotSummary slots;
    slots.build(board);
    board.unknownCells = 1;
    EXPECT_EQ(passesWokenBySea(board, 1, 1, slots), ALL_PASSES);
}

}  // namespace
