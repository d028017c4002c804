// The trials start again on a board whose only change is a lowered bound
// of a line without a number, and take the reads of the bounds made on the
// board before as proof that their sweeps would find nothing again.
// Checked against the trials themselves: on stable boards of generated
// puzzles with few numbers, an assumption is propagated with its reads
// noted; then each unclued line's bound is lowered as far as the reads
// allow and the same assumption propagated again: it must do the same.
#include "solver/bound_reads.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solver/sea_mark_effects.h"
#include "tests/solver/stable_boards.h"
#include "tests/support/board_pictures.h"

namespace {

// The board with the bound of one unclued line lowered as far as the reads
// allow it alone; false when they allow nothing.
bool lowerAsAllowed(PuzzleState& board, const BoundReads& reads, Lines lines, int line)
{
    LineTables t = lineTables(board, lines);
    if (t.remain[line] <= UNCLUED_BASE) return false;
    const int bound = t.remain[line] - UNCLUED_BASE;
    const int drop = std::min(bound - reads.lowestBound(lines, line), reads.totalDropAllowed(lines));
    if (drop <= 0) return false;
    t.remain[line] -= drop;
    return true;
}

// The same decisions: every cell and count alike, and the lowered line
// holding the smaller of its value in the first run and its lowered start.
void expectSameRun(const PuzzleState& first, const PuzzleState& lowered, Lines lines, int line, int loweredStart)
{
    PuzzleState expected = first;
    LineTables t = lineTables(expected, lines);
    t.remain[line] = std::min(t.remain[line], loweredStart);
    EXPECT_EQ(lowered.solveStatus, first.solveStatus);
    EXPECT_TRUE(sameWorkingState(lowered, expected));
}

class BoundReadsOfTrials : public ::testing::TestWithParam<BoardSet> {};

TEST_P(BoundReadsOfTrials, AssumptionPropagatesAlikeWithABoundLoweredAsTheReadsAllow)
{
    const BoardSet& set = GetParam();
    int lowered = 0;
    for (const PuzzleState& board : stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells)) {
        int undecided = 0;
        for (int x = 1; x <= board.boardWidth; ++x) {
            for (int y = 1; y <= board.boardHeight; ++y) {
                if (board.cells[x][y].piece != PIECE_UNDECIDED || ++undecided % 3 != 0) continue;
                for (const bool sea : {true, false}) {
                    BoundReads reads;
                    PuzzleState first = board;
                    {
                        const BoundReadsScope noted(reads);
                        assume(first, x, y, sea);
                        propagate(first);
                    }
                    for (const Lines lines : {Lines::Columns, Lines::Rows}) {
                        for (int line = 1; line <= lineTables(board, lines).count; ++line) {
                            PuzzleState again = board;
                            if (!lowerAsAllowed(again, reads, lines, line)) continue;
                            const int start = lineTables(again, lines).remain[line];
                            assume(again, x, y, sea);
                            propagate(again);
                            ++lowered;
                            SCOPED_TRACE(testing::Message() << (sea ? "sea" : "ship") << " at " << x << ", " << y
                                                            << ", line " << line << " lowered to " << start);
                            expectSameRun(first, again, lines, line, start);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(lowered, 0);
}

// The screening of a sea mark reads the bounds too, through the slot
// summary and the runs it scans again.
TEST_P(BoundReadsOfTrials, SeaMarkScreensAlikeWithABoundLoweredAsTheReadsAllow)
{
    const BoardSet& set = GetParam();
    int lowered = 0;
    for (const PuzzleState& board : stableBoards(set.size, set.seed, set.uncluedLines, set.givenCells)) {
        for (int x = 1; x <= board.boardWidth; ++x) {
            for (int y = 1; y <= board.boardHeight; ++y) {
                if (board.cells[x][y].piece != PIECE_UNDECIDED) continue;
                BoundReads reads;
                SlotSummary slots;
                unsigned woken;
                {
                    const BoundReadsScope noted(reads);
                    slots.build(board);
                    woken = passesWokenBySea(board, x, y, slots);
                }
                for (const Lines lines : {Lines::Columns, Lines::Rows}) {
                    for (int line = 1; line <= lineTables(board, lines).count; ++line) {
                        PuzzleState again = board;
                        if (!lowerAsAllowed(again, reads, lines, line)) continue;
                        SlotSummary againSlots;
                        againSlots.build(again);
                        ++lowered;
                        EXPECT_EQ(againSlots.totals(), slots.totals()) << "line " << line;
                        EXPECT_EQ(passesWokenBySea(again, x, y, againSlots), woken)
                            << "sea at " << x << ", " << y << ", line " << line;
                    }
                }
            }
        }
    }
    EXPECT_GT(lowered, 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedBoards, BoundReadsOfTrials,
                         ::testing::Values(BoardSet{10, 1, 20, 0}, BoardSet{10, 2, 20, 5}, BoardSet{8, 3, 16, 4},
                                           BoardSet{12, 4, 14, 8}, BoardSet{10, 5, 3, 0}, BoardSet{9, 6, 4, 0},
                                           BoardSet{15, 2, 15, 0}));

// An unclued column of 9 open cells, the analysed ships of four cells: with
// room for 8 ship cells the run counts twice, so the scan's read of the
// bound 9 allows 8 and no lower.
TEST(BoundReads, SlotScanAllowsTheLowestBoundThatCountsTheSame)
{
    const auto summaryWithBound = [](int bound, BoundReads* reads) {
        PuzzleState state = makePuzzle(Picture(9, "~.~~"), {0, 0, 0, 1, 0}, {0, NO_CLUE, 0, 0});
        buildWorkingState(state);
        state.colRemain[2] = UNCLUED_BASE + bound;
        SlotSummary summary;
        if (reads != nullptr) {
            const BoundReadsScope noted(*reads);
            summary.build(state);
        } else {
            summary.build(state);
        }
        return summary.totals();
    };
    BoundReads reads;
    const SlotTotals read = summaryWithBound(9, &reads);
    EXPECT_EQ(read.capacity, 2);
    EXPECT_EQ(reads.lowestBound(Lines::Columns, 2), 8);
    EXPECT_EQ(summaryWithBound(8, nullptr), read);
    EXPECT_NE(summaryWithBound(7, nullptr), read);
}

// Column 1 has three open cells apart, too short for a cruiser, and room
// for three ship cells; the one slot for the one cruiser is column 3, so
// the analysis rests only while no mark changes what the lines can hold
// (row 1's number is too small for a slot).
// Sea in (1, 1) lowers column 1's bound to its two open cells left: the
// analysis must be woken. Were the bound 2 already, it would not be.
TEST(BoundReads, ScreeningReadsWhetherASeaMarkLowersTheBound)
{
    PuzzleState board = makePuzzle({".~.~~.", "~~.~~~", ".~.~~.", "~~.~~~", ".~.~~."}, {3, 0, 1, 0, 0},
                                   {NO_CLUE, 0, 3, 0, 0, NO_CLUE}, {1, NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE});
    buildWorkingState(board);
    propagate(board);
    ASSERT_EQ(board.solveStatus, STATUS_UNSOLVABLE);
    ASSERT_EQ(board.colRemain[1], UNCLUED_BASE + 3);
    BoundReads reads;
    SlotSummary slots;
    unsigned woken;
    {
        const BoundReadsScope noted(reads);
        slots.build(board);
        woken = passesWokenBySea(board, 1, 1, slots);
    }
    EXPECT_NE(woken & PASS_SLOTS, 0U);
    EXPECT_EQ(reads.lowestBound(Lines::Columns, 1), 3);

    PuzzleState lower = board;
    lower.colRemain[1] = UNCLUED_BASE + 2;
    slots.build(lower);
    EXPECT_EQ(passesWokenBySea(lower, 1, 1, slots) & PASS_SLOTS, 0U);
}

TEST(BoundReads, LineSumsAllowADropThatKeepsThemAboveTheShipCellsLeft)
{
    BoundReads reads;
    reads.noteLineSum(Lines::Rows, 5);
    reads.noteLineSum(Lines::Rows, -3);  // short already: shorter changes nothing
    EXPECT_EQ(reads.totalDropAllowed(Lines::Rows), 4);
    reads.noteLineSum(Lines::Columns, 0);
    EXPECT_EQ(reads.totalDropAllowed(Lines::Columns), -1);
}

// The board a sweep found nothing on covers the same board with lowered
// bounds, within what its reads allow, and nothing else.
TEST(ExhaustedBoard, CoversOnlyBoundsLoweredAsTheReadsAllow)
{
    PuzzleState board = makePuzzle(Picture(10, ".........."), {4, 3, 2, 1, 0});
    buildWorkingState(board);  // every bound 10
    SolverSnapshot saved;
    saveSnapshot(board, saved);
    BoundReads reads;
    reads.noteLowestBound(Lines::Columns, 3, 7);
    reads.noteLineSum(Lines::Rows, 3);  // rows may drop by 2 in all
    ExhaustedBoard exhausted;
    exhausted.remember(saved, reads);

    struct Case {
        const char* what;
        void (*change)(PuzzleState&);
        bool covered;
    };
    const Case cases[] = {
        {"the same board", [](PuzzleState&) {}, false},
        {"a bound lowered to what the reads allow", [](PuzzleState& s) { s.colRemain[3] = 107; }, true},
        {"a bound lowered below it", [](PuzzleState& s) { s.colRemain[3] = 106; }, false},
        {"a bound nothing read lowered to 2", [](PuzzleState& s) { s.colRemain[5] = 102; }, true},
        {"a bound lowered to 1", [](PuzzleState& s) { s.colRemain[5] = 101; }, false},
        {"a bound raised", [](PuzzleState& s) { s.colRemain[5] = 111; }, false},
        {"rows lowered by 2 in all", [](PuzzleState& s) { s.rowRemain[1] = 109, s.rowRemain[4] = 109; }, true},
        {"rows lowered by 3 in all", [](PuzzleState& s) { s.rowRemain[1] = 108, s.rowRemain[4] = 109; }, false},
        {"a cell decided", [](PuzzleState& s) { s.colRemain[5] = 109, markSea(s, 1, 1); }, false},
    };
    for (const Case& c : cases) {
        PuzzleState changed = board;
        c.change(changed);
        EXPECT_EQ(exhausted.covers(changed), c.covered) << c.what;
    }
    exhausted.forget();
    PuzzleState lowered = board;
    lowered.colRemain[5] = 109;
    EXPECT_FALSE(exhausted.covers(lowered));
}

}  // namespace
