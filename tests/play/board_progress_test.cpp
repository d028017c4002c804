// The board's progress as the player sees it: lines against their numbers
// and the whole ships on the board.
#include "play/board_progress.h"

#include <gtest/gtest.h>

#include "tests/support/board_pictures.h"

namespace {

TEST(BoardProgress, LinesAgainstTheirNumbers)
{
    // Column numbers 1, 0, 2, none, 1; row numbers 3, none, 0, 0, 1. The
    // solver's ship cell of unsettled shape at (2, 1) counts like a piece.
    PuzzleState state = makePuzzle({"L..R~", ".....", ".....", ".....", "..o.."}, {2, 0, 1, 0, 0},
                                   {1, 0, 2, NO_CLUE, 1}, {3, NO_CLUE, 0, 0, 1});
    state.cells[2][1] = {PIECE_SHIP, 0};
    const LineProgress columns[] = {LineProgress::Met, LineProgress::Exceeded, LineProgress::Open, LineProgress::Open,
                                    LineProgress::Open};
    const LineProgress rows[] = {LineProgress::Met, LineProgress::Open, LineProgress::Met, LineProgress::Met,
                                 LineProgress::Met};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(columnProgress(state, i), columns[i - 1]) << "column " << i;
        EXPECT_EQ(rowProgress(state, i), rows[i - 1]) << "row " << i;
    }
    state.cells[4][1] = {PIECE_RIGHT, 0};
    state.cells[2][1] = {PIECE_UNDECIDED, 0};
    EXPECT_EQ(rowProgress(state, 1), LineProgress::Open);
    state.cells[5][1] = {PIECE_SINGLE, 0};
    state.cells[2][1] = {PIECE_MIDDLE, 0};
    EXPECT_EQ(rowProgress(state, 1), LineProgress::Exceeded);
}

TEST(BoardProgress, WholeShipsByLength)
{
    struct Case {
        const char* what;
        Picture board;
        FleetCounts placed;
    };
    const Case cases[] = {
        {"across and down", {"o.LR.", ".....", "T.LMR", "M....", "B...."}, {1, 1, 2, 0, 0}},
        {"a carrier across", {"LMMMR", ".....", ".....", ".....", "....."}, {0, 0, 0, 0, 1}},
        {"open ends count for none", {"LM...", "....T", "L.R.M", ".....", "....."}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placedShips(makePuzzle(c.board, {0, 0, 0, 0, 0})), c.placed) << c.what;
    }
}

}  // namespace
