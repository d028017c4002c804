// The marks of the program's own that the user turns on in the 表示 menu:
// drawn over the screen in the solving modes, nothing of them otherwise.
#pragma once

struct DisplayOptions {
    bool lineProgress = false;  // line numbers met drawn grey, exceeded red
    bool placedFleet = false;   // how many ships of each length are on the board, beside the title

    bool any() const { return lineProgress || placedFleet; }
    bool operator==(const DisplayOptions&) const = default;
};
