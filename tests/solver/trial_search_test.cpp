/*
 * Checks the deduction loop, the snapshots and the trial search on small boards whose outcome can
 * be worked out by hand. Each test draws a puzzle and runs buildWorkingState, which fills the
 * counters that the later calls rely on. The tests of trialSearch then run propagate, so that the
 * search starts where the passes have stalled. Results are compared as pictures, together with the
 * status and sometimes single counters.
 */
#include "solver/trial_search.h"

#include <gtest/gtest.h>

#include "solver/working_state.h"
#include "tests/support/board_pictures.h"

namespace {

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};
const Picture EMPTY_6X6 = {"......", "......", "......", "......", "......", "......"};

// Two submarines, in (1, 1) and (3, 3) or in (1, 3) and (3, 1).
PuzzleState twoWaysForTwoSubmarines()
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {2, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0});
    buildWorkingState(state);
    return state;
}

TEST(Propagate, ClearsAContradictionRaisedBeforeIt)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
    buildWorkingState(state);
    // The status is planted on a puzzle that solves fully, so only a reset inside propagate can
    // explain the STATUS_NONE below.
    state.solveStatus = STATUS_INVALID;
    propagate(state);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(state), (Picture{"o~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~~"}));
}

TEST(Propagate, StallsWithOpenCellsLeft)
{
    PuzzleState state = twoWaysForTwoSubmarines();
    propagate(state);
    // This status tells that the passes had no more effect while cells were open, not that no
    // solution exists: this puzzle has two.
    EXPECT_EQ(state.solveStatus, STATUS_UNSOLVABLE);
    EXPECT_EQ(boardPicture(state), (Picture{".~.~~", "~~~~~", ".~.~~", "~~~~~", "~~~~~"}));
}

TEST(Snapshot, RestoreBringsBackTheWorkingStateButNotTheStatus)
{
    PuzzleState state = makePuzzle(EMPTY_5X5, {3, 2, 1, 0, 0}, {NO_CLUE, 2, 2, 2, 2});
    buildWorkingState(state);
    SolverSnapshot snapshot;
    saveSnapshot(state, snapshot);
    const PuzzleState before = state;

    // The marks reach both kinds of column: (1, 1) lies in the unclued one and its shape uses up a
    // submarine, while (3, 3) lies in a clued one.
    markShip(state, 1, 1);
    setShape(state, 1, 1, PIECE_SINGLE);
    markShip(state, 3, 3);
    state.solveStatus = STATUS_INVALID;
    restoreSnapshot(state, snapshot);

    EXPECT_EQ(boardPicture(state), boardPicture(before));
    EXPECT_EQ(state.fleet[0].remaining, before.fleet[0].remaining);
    EXPECT_EQ(state.colRemain, before.colRemain);
    EXPECT_EQ(state.rowUnknown, before.rowUnknown);
    EXPECT_EQ(state.colNonSea, before.colNonSea);
    EXPECT_EQ(state.uncluedColShips, before.uncluedColShips);
    EXPECT_EQ(state.unknownCells, before.unknownCells);
    EXPECT_EQ(state.shipCellsLeft, before.shipCellsLeft);
    EXPECT_EQ(state.solveStatus, STATUS_INVALID);
}

TEST(TrialSearch, BothAssumptionsCompletingTheBoardFindASecondSolution)
{
    PuzzleState state = twoWaysForTwoSubmarines();
    propagate(state);
    SearchState search;
    trialSearch(state, search);
    EXPECT_EQ(state.solveStatus, STATUS_ALTERNATIVE);
    EXPECT_EQ(state.altCellX, 1);
    EXPECT_EQ(state.altCellY, 1);
    EXPECT_EQ(boardPicture(state), (Picture{"o~~~~", "~~~~~", "~~o~~", "~~~~~", "~~~~~"}));
}

TEST(TrialSearch, SeaContradictionMakesTheFirstUndecidedCellAShipAndStops)
{
    // With (1, 2) sea, row 2 reaches its 3 only with (5, 2) and (6, 2). Their diagonal sea marks
    // close (6, 3) and (5, 3), which leaves row 3 two cells for its 3.
    PuzzleState state = makePuzzle(EMPTY_6X6, {3, 2, 1, 0, 0}, {3, 0, 4, 0, 1, 2}, {0, 3, 3, 1, 2, 1});
    buildWorkingState(state);
    propagate(state);
    ASSERT_EQ(state.solveStatus, STATUS_UNSOLVABLE);
    const Picture stalled = {"~~~~~~", ".~x~..", ".~.~..", ".~.~..", ".~.~..", "~~x~~~"};
    ASSERT_EQ(boardPicture(state), stalled);

    SearchState search;
    trialSearch(state, search);
    // STATUS_NONE does not mean a finished board here: one cell was decided and others are still
    // open.
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    Picture expected = stalled;
    expected[1][0] = 'x';  // (1, 2); no later cell was tried
    EXPECT_EQ(boardPicture(state), expected);
}

TEST(TrialSearch, UnmeetableColumnBoundShrinksByOne)
{
    // Column 2 would need three ship cells in a row, and no cruiser is left.
    PuzzleState state = makePuzzle(EMPTY_5X5, {3, 1, 0, 0, 0}, {0, NO_CLUE, 0, 0, NO_CLUE}, {1, 1, 1, 0, 2});
    buildWorkingState(state);
    propagate(state);
    ASSERT_EQ(state.solveStatus, STATUS_UNSOLVABLE);
    const Picture stalled = {"~.~~.", "~.~~.", "~.~~.", "~~~~~", "~o~~o"};
    ASSERT_EQ(boardPicture(state), stalled);
    // 100 is added to mark an upper bound. The fleet has five ship cells and row 5 took two, so at
    // most 3 are left for either column.
    ASSERT_EQ(state.colRemain[2], 103);
    ASSERT_EQ(state.colRemain[5], 103);

    SearchState search;
    trialSearch(state, search);
    EXPECT_EQ(state.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(state), stalled);
    EXPECT_EQ(state.colRemain[2], 102);
    EXPECT_EQ(state.colRemain[5], 103);  // the first decided line ends the trials
}

TEST(SolveWithTrials, StopsWhenTheTrialsDecideNothing)
{
    // Two submarines anywhere on an unclued board: nothing can be decided.
    PuzzleState state = makePuzzle(EMPTY_5X5, {2, 0, 0, 0, 0});
    buildWorkingState(state);
    SearchState search;
    solveWithTrials(state, search);
    EXPECT_EQ(state.solveStatus, STATUS_UNSOLVABLE);
    EXPECT_EQ(boardPicture(state), EMPTY_5X5);
}

}  // namespace
