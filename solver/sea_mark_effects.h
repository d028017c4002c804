// What marking one undecided cell sea can change for the deduction passes,
// on a stable board: one on which every pass has run without changing
// anything or finding a contradiction. The trials make such marks by the
// million, and almost all of them leave every pass with nothing to do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/puzzle_state.h"
#include "solver/deduction_passes.h"
#include "solver/shape_inference.h"
#include "solver/slot_analysis.h"

// The passes that may act, or find a contradiction, once the undecided
// cell (x, y) of a stable board is marked sea; every other pass would do
// exactly what it did before: nothing. ALL_PASSES when the mark leaves no
// undecided or unshaped cell, since the cycle then checks the fleet.
// `slots`: the summary built from this board.
unsigned passesWokenBySea(const PuzzleState& state, int x, int y, const SlotSummary& slots);

// The sea marks of one stable board screened together: a look at each line
// and at the ship pieces, and the most the slot analysis's totals can lose
// by one mark, find the cells whose mark surely wakes no pass, so that the
// trials ask passesWokenBySea only about the others.
class SeaMarkScreen {
public:
    void build(const PuzzleState& state);
    // The same, on a board whose lines in `alike` read as in the board
    // screened in `base`.
    void buildAlike(const PuzzleState& state, const SeaMarkScreen& base, AlikeLines alike);

    // passesWokenBySea for the undecided cell (x, y) of the board built from.
    unsigned passesWoken(const PuzzleState& state, int x, int y) const
    {
        return (mayWake_[x] >> y & 1U) != 0 ? passesWokenAsked(state, x, y) : 0U;
    }

    // The rows of column x, as bits (1 << y), whose undecided cell marked
    // sea may wake a pass; no other undecided cell of the column does.
    std::uint32_t rowsThatMayWake(int x) const { return mayWake_[x]; }

private:
    unsigned passesWokenAsked(const PuzzleState& state, int x, int y) const;
    void screenCells(const PuzzleState& state, const SeaMarkScreen& base, AlikeLines alike);
    SlotSummary slots_;
    mutable std::optional<ShipsShown> shown_;  // what the board's pieces show, once asked for
    // By line: the columns and rows whose counts wake a line pass, the rows
    // (1 << y) of ship pieces in each column (none outside the board).
    std::array<bool, TABLE_SIZE> wokenColumns_{};
    std::uint32_t wokenRows_ = 0;
    ShipRows shipRows_{};
    bool shipRowsKnown_ = false;  // shipRows_ are this board's: not when the screen asks about every cell
    std::array<std::uint32_t, TABLE_SIZE> mayWake_{};  // by column, the rows whose mark may wake a pass
};
