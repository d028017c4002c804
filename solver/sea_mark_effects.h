// What marking one undecided cell sea can change for the deduction passes,
// on a stable board: one on which every pass has run without changing
// anything or finding a contradiction. The trials make such marks by the
// million, and almost all of them leave every pass with nothing to do.
#pragma once

#include "model/puzzle_state.h"
#include "solver/deduction_passes.h"
#include "solver/slot_analysis.h"

// The passes that may act, or find a contradiction, once the undecided
// cell (x, y) of a stable board is marked sea; every other pass would do
// exactly what it did before: nothing. ALL_PASSES when the mark leaves no
// undecided or unshaped cell, since the cycle then checks the fleet.
// `slots`: the summary built from this board.
unsigned passesWokenBySea(const PuzzleState& state, int x, int y, const SlotSummary& slots);
