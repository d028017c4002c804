// Puzzles that many tests start from.
#pragma once

#include "model/puzzle_state.h"

// The empty puzzle of that size with its default fleet, as a reset leaves it.
inline PuzzleState emptyPuzzle(int width, int height)
{
    PuzzleState state;
    state.boardWidth = static_cast<std::int8_t>(width);
    state.boardHeight = static_cast<std::int8_t>(height);
    resetPuzzle(state);
    return state;
}
