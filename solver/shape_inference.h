// Ship-shape inference: checks that the pieces on the board show no more
// ships than the fleet has, then shapes unshaped ship cells from their
// neighbours and the ships still to find.
#pragma once

#include "model/puzzle_state.h"
#include "solver/snapshot.h"

void inferShapes(PuzzleState& state);

// The ships the pieces on the board show, as the pass counts them.
struct ShipsShown {
    int longShips = 0;   // distinct ships of three or more cells shown by middles
    int startShips = 0;  // distinct ships of two or more cells shown by ends and ship cells
};
ShipsShown countShipsShown(const PuzzleState& state);
// The same, from the rows of each column that hold a ship piece.
ShipsShown countShipsShown(const PuzzleState& state, const ShipRows& shipRows);

// Whether the pass would do nothing, shape nothing and find no
// contradiction on a board it rests on, once its undecided cell (x, y) is
// marked sea. `shown`: what the board shows.
bool shapesRestAfterSea(const PuzzleState& state, int x, int y, const ShipsShown& shown);
