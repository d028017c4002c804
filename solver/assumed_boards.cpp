#include "solver/assumed_boards.h"

void AssumedBoards::forget(const PuzzleState& state)
{
    const int needed = state.boardWidth * state.boardHeight * 2;
    if (needed > capacity_) {
        boards_ = std::make_unique_for_overwrite<Board[]>(std::size_t(needed));
        for (int i = 0; i < needed; ++i) boards_[i].round = 0;
        capacity_ = needed;
        round_ = 0;
    }
    height_ = state.boardHeight;
    ++round_;
}

void AssumedBoards::keep(const PuzzleState& state, int x, int y, bool sea)
{
    Board& board = boards_[index(x, y, sea)];
    saveSnapshot(state, board.snapshot);
    board.solveStatus = state.solveStatus;
    board.progressMade = state.progressMade;
    board.round = round_;
}

const AssumedBoards::Board* AssumedBoards::find(int x, int y, bool sea) const
{
    if (capacity_ == 0) return nullptr;
    const Board& board = boards_[index(x, y, sea)];
    return board.round == round_ ? &board : nullptr;
}

void AssumedBoards::restore(PuzzleState& state, const Board& board)
{
    restoreSnapshot(state, board.snapshot);
    state.solveStatus = board.solveStatus;
    state.progressMade = board.progressMade;
}
