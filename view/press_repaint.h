// What a call on the session changed, as an area of the screen to paint
// again; plain arithmetic on the screen layout, no window system.
#pragma once

#include "play/puzzle_session.h"
#include "view/screen_layout.h"

struct ScreenRepaint {
    enum class Kind : std::uint8_t { Nothing, Area, Whole };
    Kind kind = Kind::Nothing;
    ScreenRect area;  // for Area

    bool operator==(const ScreenRepaint&) const = default;
};

// The repaint of the update's own change; the cells a moved cursor left
// and reached come on top.
ScreenRepaint repaintOf(const PuzzleState& state, const SessionUpdate& update);
