// Deduction passes that look at one line, or at one middle piece and its
// neighbours. Each sweeps the columns before the rows and changes cells
// only through markSea and markShip.
#pragma once

#include "model/puzzle_state.h"

// Lines that can take no more ship cells become sea; when the undecided
// cells are exactly the ship cells left, they all become ships.
void fillSatisfiedLines(PuzzleState& state);

// Lines that need every undecided cell they have get ships there.
void fillExactLines(PuzzleState& state);

// A clued line (clue 3 or more) in which exactly one non-sea cell will
// still become sea.
void oneSpareCellRule(PuzzleState& state);

// Settles the direction of the ship through each middle piece.
void orientMiddles(PuzzleState& state);
