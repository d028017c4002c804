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

// A state with every saved field away from its start value. Width 13 is
// stored as the raw byte 13 right before the height's line feed.
inline PuzzleState busyPuzzle()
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
