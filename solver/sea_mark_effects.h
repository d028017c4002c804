// What marking one undecided cell sea can change for the deduction passes,
// on a stable board: one on which every pass has run without changing
// anything or finding a contradiction. The trials make such marks by the
// million, and almost all of them leave every pass with nothing to do.
#pragma once

#include <array>
#include <cstdint>

#include "model/puzzle_state.h"
#include "solver/deduction_passes.h"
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

    // passesWokenBySea for the undecided cell (x, y) of the board built from.
    unsigned passesWoken(const PuzzleState& state, int x, int y) const
    {
        return (mayWake_[x] >> y & 1U) != 0 ? passesWokenBySea(state, x, y, slots_) : 0U;
    }

private:
    SlotSummary slots_;
    std::array<std::uint32_t, TABLE_SIZE> mayWake_{};  // by column, the rows (1 << y) whose mark may wake a pass
};
