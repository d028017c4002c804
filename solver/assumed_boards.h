// The boards the one-cell trials reached: the two-cell trials start from
// the same assumptions on the same board, so they take these boards instead
// of propagating each assumption again.
#pragma once

#include <cstdint>
#include <memory>

#include "model/puzzle_state.h"
#include "solver/snapshot.h"

class AssumedBoards {
public:
    // Forgets every board kept; from now on boards of `state`'s size are kept.
    void forget(const PuzzleState& state);

    // Keeps the state as the outcome of assuming (x, y) sea or ship.
    void keep(const PuzzleState& state, int x, int y, bool sea);

    // The board kept for the assumption since the last forget, or null.
    // restore() brings the state to it with its status.
    struct Board {
        SolverSnapshot snapshot;
        Status solveStatus;
        std::int16_t progressMade;
        std::uint32_t round;  // the round it was kept in
    };
    const Board* find(int x, int y, bool sea) const;
    static void restore(PuzzleState& state, const Board& board);

private:
    int index(int x, int y, bool sea) const { return ((x - 1) * height_ + (y - 1)) * 2 + (sea ? 1 : 0); }
    // Allocated for the board's size at the first round; left uninitialised
    // since `round` says which entries hold a board.
    std::unique_ptr<Board[]> boards_;
    int capacity_ = 0;
    int height_ = 0;
    std::uint32_t round_ = 0;
};
