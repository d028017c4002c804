/*
 * Stores the size and zeroes boardReady, which makes preparePaint reset the puzzle.
 */
#include "play/board_size.h"

#include "model/move_record.h"

void applyBoardSize(PuzzleState& state, int width, int height)
{
    state.boardWidth = static_cast<std::int8_t>(width);
    state.boardHeight = static_cast<std::int8_t>(height);
    state.boardReady = 0;
    forgetMoves(state);
}
