// The solve button's steps on the puzzle: the wait message, the solve from
// the composed puzzle, and taking or dropping its answer.
#include <gtest/gtest.h>

#include "play/solve_button.h"
#include "tests/support/board_pictures.h"

namespace {

const Picture ONE_SUBMARINE = {".....", ".....", ".....", ".....", "....."};

PuzzleState composed()
{
    PuzzleState puzzle = makePuzzle(ONE_SUBMARINE, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
    puzzle.cells[5][5] = Cell{PIECE_SINGLE, 0};  // a player's piece, as a loaded file may hold
    puzzle.solveStatus = STATUS_INVALID;
    return puzzle;
}

TEST(SolveButton, FinishedSolveTakesTheAnswerInSolvedMode)
{
    PuzzleState live = composed();
    beginAutoSolve(live);
    EXPECT_EQ(live.solveStatus, STATUS_SOLVING);

    PuzzleState copy = live;
    const std::optional<StopReason> stopped = solveComposedPuzzle(copy);
    ASSERT_EQ(stopped, std::nullopt);
    finishAutoSolve(live, copy, stopped);
    EXPECT_EQ(live.editMode, MODE_SOLVED);
    EXPECT_EQ(live.solveStatus, STATUS_NONE);
    EXPECT_EQ(boardPicture(live), (Picture{"~~~~~", "~~o~~", "~~~~~", "~~~~~", "~~~~~"}));
}

TEST(SolveButton, CancelledSolveLeavesThePuzzleAsBeforeTheButton)
{
    PuzzleState live = composed();
    const PuzzleState before = live;
    beginAutoSolve(live);

    PuzzleState copy = live;
    solveComposedPuzzle(copy);  // what the worker had done when the user cancelled
    finishAutoSolve(live, copy, StopReason::Cancelled);
    EXPECT_EQ(live.solveStatus, STATUS_NONE);
    EXPECT_EQ(live.editMode, before.editMode);
    EXPECT_EQ(live.cells, before.cells);
}

}  // namespace
