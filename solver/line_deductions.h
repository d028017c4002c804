// Deduction passes that look at one line, or at one middle piece and its
// neighbours. Each sweeps the columns before the rows and changes cells
// only through markSea and markShip.
#pragma once

#include "model/puzzle_state.h"
#include "solver/working_state.h"

// The tests by which the line passes pick a line, on the line's values.
// A line that can take no more ship cells and still has undecided ones:
inline bool isSatisfiedOpenLine(int remain, int unknown) { return unknown > 0 && remain % UNCLUED_BASE == 0; }
// A line that needs every undecided cell it has:
inline bool needsAllUndecided(int remain, int unknown) { return unknown > 0 && remain == unknown; }
// An open clued line of three or more ship cells whose non-sea cells are
// one more than its clue:
inline bool hasOneSpareCell(int clue, int unknown, int nonSea)
{
    return unknown > 0 && clue >= 3 && clue <= 99 && nonSea - clue == 1;
}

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
