/*
 * Stores the board each trial reached, one slot per cell and assumption, and copies it back on
 * request. A call to forget opens a round and makes room, keep fills a slot, and restore reads it.
 * Columns alike with the starting board are not stored, so restore gives the right cells only on
 * top of that board.
 */
#include "solver/assumed_boards.h"

#include <bit>

void AssumedBoards::forget(const PuzzleState& state)
{
    // Two slots per cell: a 10 by 10 board needs 200, and (10, 10) assumed sea takes the last,
    // 199.
    const std::size_t needed = std::size_t(state.boardWidth * state.boardHeight * 2);
    if (boards_.size() < needed) boards_.resize(needed);
    height_ = state.boardHeight;
    columns_.clear();
    // Outdates all slots without touching them; the first round is 1, so a fresh slot's 0 does not
    // match.
    ++round_;
}

void AssumedBoards::keep(const PuzzleState& state, int x, int y, bool sea, AlikeLines alike)
{
    Board& board = boards_[std::size_t(index(x, y, sea))];
    board.alike = alike;
    board.columns = lineBits(state.boardWidth) & ~alike.columns;
    board.firstColumn = columns_.size();
    // Goes from the lowest set bit up: bits 1010 append cells[1], then cells[3]. The loop in
    // restore must keep this order.
    for (std::uint32_t columns = board.columns; columns != 0; columns &= columns - 1) {
        columns_.push_back(state.cells[std::countr_zero(columns)]);
    }
    board.colRemain = state.colRemain;
    board.rowRemain = state.rowRemain;
    board.colUnknown = state.colUnknown;
    board.rowUnknown = state.rowUnknown;
    board.colNonSea = state.colNonSea;
    board.rowNonSea = state.rowNonSea;
    for (int k = 0; k < FLEET_KINDS; ++k) board.remaining[k] = state.fleet[k].remaining;
    board.uncluedColShips = state.uncluedColShips;
    board.uncluedRowShips = state.uncluedRowShips;
    board.unknownCells = state.unknownCells;
    board.shipCellsLeft = state.shipCellsLeft;
    board.progressMade = state.progressMade;
    board.solveStatus = state.solveStatus;
    board.round = round_;
}

bool AssumedBoards::restore(PuzzleState& state, int x, int y, bool sea, AlikeLines& alike) const
{
    // Before the first forget there are no slots, and round_ would equal a fresh slot's 0.
    if (std::size_t(index(x, y, sea)) >= boards_.size()) return false;
    const Board& board = boards_[std::size_t(index(x, y, sea))];
    if (board.round != round_) return false;
    std::size_t column = board.firstColumn;
    for (std::uint32_t columns = board.columns; columns != 0; columns &= columns - 1) {
        state.cells[std::countr_zero(columns)] = columns_[column++];
    }
    state.colRemain = board.colRemain;
    state.rowRemain = board.rowRemain;
    state.colUnknown = board.colUnknown;
    state.rowUnknown = board.rowUnknown;
    state.colNonSea = board.colNonSea;
    state.rowNonSea = board.rowNonSea;
    for (int k = 0; k < FLEET_KINDS; ++k) state.fleet[k].remaining = board.remaining[k];
    state.uncluedColShips = board.uncluedColShips;
    state.uncluedRowShips = board.uncluedRowShips;
    state.unknownCells = board.unknownCells;
    state.shipCellsLeft = board.shipCellsLeft;
    state.progressMade = board.progressMade;
    state.solveStatus = board.solveStatus;
    alike = board.alike;
    return true;
}
