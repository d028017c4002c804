// A press on the view (the mouse, or a key acting as a button): the play
// layer changes the puzzle, and this says which area of the screen must be
// painted again.
#pragma once

#include "play/board_press.h"
#include "view/screen_layout.h"

struct EditOutcome {
    enum Repaint { REPAINT_NONE, REPAINT_RECT, REPAINT_WHOLE };
    Repaint repaint = REPAINT_NONE;
    ScreenRect rect;          // what changed, for REPAINT_RECT
    bool startSolve = false;  // the automatic-solve button was pressed

    bool operator==(const EditOutcome&) const = default;
};

// The repaint of what a press (or a key acting as one) on `target` changed.
EditOutcome repaintOf(const PuzzleState& state, const PressOutcome& outcome, const HitTarget& target);
