// What a mouse press does to the puzzle: the creation-mode table, the
// solving-mode play with its move record, and the two on-screen buttons.
// Plain state changes; the view turns the outcome into a repaint.
#pragma once

#include "model/puzzle_state.h"
#include "play/board_target.h"

enum class MouseButton { Left, Right };

// The second press of a double-click counts as a press on the board and
// the palette, but not on the two buttons: one click of a button must not
// land on the button that takes its place.
enum class Click { Single, SecondOfDouble };

struct PressOutcome {
    enum Redraw {
        REDRAW_NONE,    // nothing changed
        REDRAW_TARGET,  // what the press landed on changed (for clues: every clue of its kind)
        REDRAW_ALL,     // also after every change of mode: the buttons say what the next click does
    };
    Redraw redraw = REDRAW_NONE;
    bool startSolve = false;  // the automatic-solve button was pressed
    bool placed = false;      // a piece of the player's went onto an undecided cell

    bool operator==(const PressOutcome&) const = default;
};

// Acts on the target under a pressed button, by the mode.
PressOutcome pressBoard(PuzzleState& state, MouseButton button, const HitTarget& target, Click click = Click::Single);
