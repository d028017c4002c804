/*
 * Treats three parallel tables of the state as one stack whose top is moveCount: recording pushes
 * an entry there, taking back pops the one below. Pieces are stored as item numbers, so the tables
 * must stay in step and both conversions must remain inverses.
 */
#include "model/move_record.h"

#include <algorithm>

void recordMove(PuzzleState& state, int x, int y, Piece previous)
{
    // At 300 moves, entries 1 to 299 slide down to 0 to 298 and the new move lands at 299.
    if (state.moveCount >= MAX_MOVES) {
        std::shift_left(state.undoX.begin(), state.undoX.end(), 1);
        std::shift_left(state.undoY.begin(), state.undoY.end(), 1);
        std::shift_left(state.undoPiece.begin(), state.undoPiece.end(), 1);
        state.moveCount = MAX_MOVES - 1;
    }
    const int m = state.moveCount;
    state.undoX[m] = static_cast<std::int8_t>(x);
    state.undoY[m] = static_cast<std::int8_t>(y);
    state.undoPiece[m] = static_cast<std::int8_t>(itemForPiece(previous));
    ++state.moveCount;
}

void takeMoveBack(PuzzleState& state)
{
    if (state.moveCount <= 0) return;
    const int m = state.moveCount - 1;
    state.cells[state.undoX[m]][state.undoY[m]].piece = pieceForItem(state.undoPiece[m]);
    state.moveCount = static_cast<std::int16_t>(m);
}

void forgetMoves(PuzzleState& state) { state.moveCount = 0; }

std::optional<std::string> findMoveRecordFault(const PuzzleState& state)
{
    const auto inTable = [](int index) { return index >= 0 && index < TABLE_SIZE; };
    if (state.moveCount < 0 || state.moveCount > MAX_MOVES) return "move count out of range";
    for (int i = 0; i < MAX_MOVES; ++i) {
        const int x = state.undoX[i];
        const int y = state.undoY[i];
        // Undoing writes to a recorded cell, so the sea ring is refused there: on a board 10 wide,
        // x = 11 fails below moveCount but passes beyond it.
        const bool cellOk = i < state.moveCount ? isInterior(state, x, y) : inTable(x) && inTable(y);
        if (!cellOk || state.undoPiece[i] < 0 || state.undoPiece[i] > ITEM_SEA) return "undo record out of range";
    }
    return std::nullopt;
}
