/*
 * Uses up the pending flags, so each job is handed to one paint.
 */
#include "play/paint_preparation.h"

PaintPreparation preparePaint(PuzzleState& state)
{
    PaintPreparation preparation;
    if (state.boardReady == 0 || state.resizePending == 1) {
        if (state.boardReady == 0) resetPuzzle(state);
        preparation.fitWindow = true;
        state.resizePending = 0;
    }
    // Tested after the reset, to see the value it leaves.
    if (state.boardReady == 1) {
        preparation.clearArea = true;
        state.boardReady = 2;
    }
    return preparation;
}
