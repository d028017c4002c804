// What a press lands on: one of the board's controls, by kind. The screen
// layout finds the target under a point; the play layer acts on it.
#pragma once

enum HitKind {
    HIT_NONE,
    HIT_PALETTE,       // index = the item
    HIT_FLEET_COUNT,   // index = the fleet entry k
    HIT_COL_CLUE,      // index = the column x
    HIT_ROW_CLUE,      // index = the row y
    HIT_CELL,          // x, y
    HIT_UPPER_BUTTON,
    HIT_LOWER_BUTTON,
};

struct HitTarget {
    HitKind kind = HIT_NONE;
    int index = 0;
    int x = 0;
    int y = 0;
    bool operator==(const HitTarget&) const = default;
};
