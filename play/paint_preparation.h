// The deferred jobs that ride on the paint: a size change or start-up leaves
// the board to be reset, a load leaves the window to be fitted, and both
// leave the whole area to be cleared once.
#pragma once

#include "model/puzzle_state.h"

struct PaintPreparation {
    bool fitWindow = false;  // fit the main window to the board before drawing
    bool clearArea = false;  // clear the whole area to teal before drawing
};

// Runs the reset that is due and returns what the paint must do first;
// leaves boardReady at 2 and resizePending at 0.
PaintPreparation preparePaint(PuzzleState& state);
