// What a mouse press does to the puzzle: the creation-mode table, the
// solving-mode play with its move record, and the two on-screen buttons.
// Plain state changes; the view turns the outcome into a repaint.
#pragma once

#include "model/puzzle_state.h"
#include "view/screen_layout.h"

enum class MouseButton { Left, Right };

struct EditOutcome {
    enum Repaint { REPAINT_NONE, REPAINT_RECT, REPAINT_WHOLE };
    Repaint repaint = REPAINT_NONE;
    ScreenRect rect;          // what changed, for REPAINT_RECT
    bool startSolve = false;  // the automatic-solve button was pressed

    bool operator==(const EditOutcome&) const = default;
};

// Acts on the target under a pressed button, by the mode.
EditOutcome pressMouseButton(PuzzleState& state, MouseButton button, const HitTarget& target);

// The solve button's first step: the status line asks the user to wait.
void beginAutoSolve(PuzzleState& state);

// Stores a new board size; the next paint empties the board and fits the
// window. The move record is emptied too, so that one-move-back never
// reaches outside the new board.
void applyBoardSize(PuzzleState& state, int width, int height);
