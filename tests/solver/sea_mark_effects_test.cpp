// The trials leave out the passes that a sea mark on a stable board cannot
// wake. Checked against the passes themselves: on stable boards of
// generated puzzles, and on boards one assumption deeper, every undecided
// cell is marked sea and each pass said to rest is run on the result; it
// must change nothing and find no contradiction. The slot summary's count
// of a mark must equal a new scan of the marked board.
#include <gtest/gtest.h>

#include <vector>

#include "solver/sea_mark_effects.h"
#include "solver/trial_search.h"
#include "solver/working_state.h"
#include "generator/puzzle_generator.h"

namespace {

bool sameWorkingState(const PuzzleState& a, const PuzzleState& b)
{
    return a.cells == b.cells && a.fleet == b.fleet && a.colRemain == b.colRemain && a.rowRemain == b.rowRemain &&
           a.colUnknown == b.colUnknown && a.rowUnknown == b.rowUnknown && a.colNonSea == b.colNonSea &&
           a.rowNonSea == b.rowNonSea && a.unknownCells == b.unknownCells && a.shipCellsLeft == b.shipCellsLeft &&
           a.uncluedColShips == b.uncluedColShips && a.uncluedRowShips == b.uncluedRowShips;
}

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
    for (const DeductionPass pass : DEDUCTION_PASSES) {
        if (!rests(board, pass)) return false;
    }
    return true;
}

// The board the passes stall on, and the stalled boards after assuming each
// of some of its undecided cells sea or ship: these have ship pieces and
// middles next to undecided cells.
std::vector<PuzzleState> stableBoards(int size, std::uint64_t seed, int uncluedLines, int givenCells)
{
    PuzzleState base = generatePuzzle(withDefaultFleet(size, size, seed, uncluedLines, givenCells)).value().puzzle;
    buildWorkingState(base);
    propagate(base);
    std::vector<PuzzleState> boards;
    if (base.solveStatus != STATUS_UNSOLVABLE) return boards;
    boards.push_back(base);
    int undecided = 0;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            if (base.cells[x][y].piece != PIECE_UNDECIDED || ++undecided % 5 != 0) continue;
            for (const bool sea : {true, false}) {
                PuzzleState deeper = base;
                sea ? markSea(deeper, x, y) : markShip(deeper, x, y);
                propagate(deeper);
                if (deeper.solveStatus == STATUS_UNSOLVABLE) boards.push_back(deeper);
            }
        }
    }
    return boards;
}

struct BoardSet {
    int size;
    std::uint64_t seed;
    int uncluedLines, givenCells;
};

void PrintTo(const BoardSet& set, std::ostream* out)
{
    *out << set.size << " x " << set.size << " seed " << set.seed << ", " << set.uncluedLines << " unclued, "
         << set.givenCells << " given";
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
        SlotSummary slots;
        slots.build(board);
        for (int x = 1; x <= board.boardWidth; ++x) {
            for (int y = 1; y <= board.boardHeight; ++y) {
                if (board.cells[x][y].piece != PIECE_UNDECIDED) continue;
                const unsigned woken = passesWokenBySea(board, x, y, slots);
                PuzzleState marked = board;
                markSea(marked, x, y);
                for (int pass = 0; pass < PASS_COUNT; ++pass) {
                    if ((woken & (1U << pass)) != 0) continue;
                    ++restingChecked;
                    EXPECT_TRUE(rests(marked, DEDUCTION_PASSES[pass])) << "pass " << pass << " after sea at " << x << ", " << y;
                }
            }
        }
    }
    EXPECT_GT(restingChecked, 0);  // the boards test something
}

TEST_P(SeaMarkEffects, SlotSummaryCountsTheMarkAsAFreshScanWould)
{
    const BoardSet& set = GetParam();
    int marksCounted = 0;
    for (const PuzzleState& board : stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells)) {
        SlotSummary slots;
        slots.build(board);
        for (int x = 1; x <= board.boardWidth; ++x) {
            for (int y = 1; y <= board.boardHeight; ++y) {
                if (board.cells[x][y].piece != PIECE_UNDECIDED) continue;
                PuzzleState marked = board;
                markSea(marked, x, y);
                SlotSummary rescanned;
                rescanned.build(marked);
                ++marksCounted;
                EXPECT_EQ(slots.totalsAfterSea(board, x, y), rescanned.totals()) << "sea at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(marksCounted, 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedBoards, SeaMarkEffects,
                         ::testing::Values(BoardSet{8, 3, 0, 0}, BoardSet{10, 1, 0, 0}, BoardSet{10, 5, 4, 0},
                                           BoardSet{12, 2, 3, 10}, BoardSet{15, 4, 0, 0}, BoardSet{20, 2, 0, 0},
                                           BoardSet{20, 6, 6, 40}, BoardSet{10, 7, 12, 0},
                                           BoardSet{12, 9, 16, 6}, BoardSet{8, 4, 10, 0}, BoardSet{15, 3, 20, 10},
                                           BoardSet{6, 6, 3, 6}));

TEST(SeaMarkEffects, MarkLeavingNoOpenCellWakesEveryPass)
{
    PuzzleState board = stableBoards(8, 3, 0, 0).front();
    SlotSummary slots;
    slots.build(board);
    board.unknownCells = 1;
    EXPECT_EQ(passesWokenBySea(board, 1, 1, slots), ALL_PASSES);
}

}  // namespace
