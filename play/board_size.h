// What the size command does to the puzzle.
#pragma once

#include "model/puzzle_state.h"

// Stores a new board size; the next paint empties the board and fits the
// window. The move record is emptied too, so that one move back never
// reaches outside the new board.
void applyBoardSize(PuzzleState& state, int width, int height);
