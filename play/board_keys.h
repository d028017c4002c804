// What the keyboard does on the board: a cursor cell that the arrow keys
// move, keys that choose palette items, and keys that act on the cursor's
// cell as the mouse buttons do.
#pragma once

#include "play/board_press.h"

enum class BoardKey {
    Up,
    Down,
    Left,
    Right,
    Place,         // as the left button on the cursor's cell
    Clear,         // as the right button on the cursor's cell
    PreviousItem,  // the palette item before the chosen one, in the mode's palette
    NextItem,
};

// The cell the keys act on; hidden until an arrow key first moves it.
struct BoardCursor {
    int x = 1;
    int y = 1;
    bool shown = false;
    bool operator==(const BoardCursor&) const = default;
};

struct KeyOutcome {
    PressOutcome press;           // what the key did to the puzzle
    bool cursorMoved = false;     // the cursor must be drawn again
    HitTarget target;             // what the key acted on, as a press would
};

// Acts on a key. The cursor stays on the board whatever its size; a key
// that acts on the cursor's cell while the cursor is hidden only shows it.
KeyOutcome pressKey(PuzzleState& state, BoardCursor& cursor, BoardKey key);

// Chooses palette item `item` as a click on it would; nothing happens for an
// item the mode's palette does not show.
KeyOutcome chooseItemByKey(PuzzleState& state, int item);
