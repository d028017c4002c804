// Ship-shape inference: checks that the pieces on the board show no more
// ships than the fleet has, then shapes unshaped ship cells from their
// neighbours and the ships still to find.
#pragma once

#include "model/puzzle_state.h"

void inferShapes(PuzzleState& state);
