// The boards the one-cell trials reached: the two-cell trials start from
// the same assumptions on the same board, so they take these boards instead
// of propagating each assumption again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/puzzle_state.h"
#include "solver/snapshot.h"

class AssumedBoards {
public:
    // Forgets every board kept; from now on boards of `state`'s size, reached
    // from `state`, are kept.
    void forget(const PuzzleState& state);

    // Keeps the state as the outcome of assuming (x, y) sea or ship, with
    // its lines that read as in the board of the last forget.
    void keep(const PuzzleState& state, int x, int y, bool sea, AlikeLines alike);

    // Brings the state, the board of the last forget, to the board kept for
    // the assumption since, with its status, and gives its alike lines;
    // false, leaving the state alone, when none was kept.
    bool restore(PuzzleState& state, int x, int y, bool sea, AlikeLines& alike) const;

private:
    // What a trial can change. A few hundred boards are kept at a time and
    // read once each, long after: the columns that differ from the board
    // the trials started from are all they keep of the cells.
    struct Board {
        Board() {}  // leaves all but `round` as it is: a solve makes room for hundreds at once
        std::uint32_t round = 0;  // the round it was kept in
        AlikeLines alike;         // the lines as in the board of the last forget
        std::uint32_t columns;    // the columns kept, as bits: those not alike
        std::size_t firstColumn;  // where they start in columns_
        LineTable colRemain, rowRemain, colUnknown, rowUnknown, colNonSea, rowNonSea;
        std::array<std::int32_t, FLEET_KINDS> remaining;
        std::int32_t uncluedColShips, uncluedRowShips;
        std::int16_t unknownCells, shipCellsLeft, progressMade;
        Status solveStatus;
    };
    int index(int x, int y, bool sea) const { return ((x - 1) * height_ + (y - 1)) * 2 + (sea ? 1 : 0); }
    std::vector<Board> boards_;
    std::vector<std::array<Cell, TABLE_SIZE>> columns_;  // of the boards of this round, one after another
    int height_ = 0;
    std::uint32_t round_ = 0;
};
