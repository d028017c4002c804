// How far the board has come, as the player sees it: the ship cells of each
// line against its number, the whole ships of each length on the board, and
// the sea that lines whose number is reached still lack.
#pragma once

#include <cstdint>

#include "model/puzzle_state.h"

enum class LineProgress : std::uint8_t {
    Open,      // fewer ship cells than the number, or the line has none
    Met,       // as many ship cells as the number
    Exceeded,  // more ship cells than the number
};

// Ship cells (of known shape or not, given or not) of column x or row y
// against the line's number.
LineProgress columnProgress(const PuzzleState& state, int x);
LineProgress rowProgress(const PuzzleState& state, int y);

// The whole ships on the board, given pieces included, by fleet entry
// (entry k counts ships of k + 1 cells): a one-cell ship, or an end, the
// middles and the other end in one straight run. A run longer than the
// longest ship counts for none.
FleetCounts placedShips(const PuzzleState& state);

// In the solving modes, makes every undecided cell of a line whose number
// is reached sea, as the player's pieces; the move record is left as it
// is. A fill leaves the mode of moves made, so that the buttons take the
// player's pieces away again. Returns how many cells it filled.
int fillFinishedLines(PuzzleState& state);
