// The screen's geometry: where every element of the client area lies, the
// size of the main window, and which target a mouse point falls on. Plain
// arithmetic on the board size and the mode; no window system involved.
#pragma once

#include <array>

#include "model/puzzle_state.h"
#include "play/board_target.h"

// A block of pixels: covers x .. x + width - 1 and y .. y + height - 1.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }    // first column past the block
    int bottom() const { return y + height; }  // first row past the block
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

inline constexpr int CELL_PITCH = 24;
inline constexpr int BOARD_LEFT = 120;
inline constexpr int BOARD_TOP = 50;
inline constexpr int BLOCK_SIZE = 25;         // a cell, clue or count image with its four lines
inline constexpr int FLEET_SHAPE_SIZE = 22;   // one cell of a fleet picture
inline constexpr int FLEET_SHAPE_STEP = 21;   // from one cell of a fleet picture to the next
inline constexpr int BUTTON_WIDTH = 101;
inline constexpr int BUTTON_HEIGHT = 35;
inline constexpr int LABEL_HEIGHT = 22;

// Every paint covers this area; a window enlarged beyond it gets plain teal.
inline constexpr ScreenRect PAINTED_AREA{0, 0, 1024, 800};

inline constexpr ScreenPoint TITLE_POSITION{10, 5};
inline constexpr ScreenPoint STATUS_TEXT_POSITION{30, 30};

ScreenRect cellRect(int x, int y);
ScreenRect colClueRect(const PuzzleState& state, int x);
ScreenRect rowClueRect(const PuzzleState& state, int y);
ScreenRect fleetCountRect(int kind);
ScreenPoint fleetLabelPosition(int kind);
// Cell `index` (0 = leftmost) of the picture of the ships of fleet entry `kind`.
ScreenPoint fleetShapePosition(int kind, int index);
// The whole number bar: 73 x 193 in creation mode, the 25 x 169 strip otherwise.
ScreenRect paletteRect(const PuzzleState& state);
ScreenRect paletteSlotRect(const PuzzleState& state, int item);
ScreenRect modeLabelRect(const PuzzleState& state);
ScreenRect upperButtonRect(const PuzzleState& state);
ScreenRect lowerButtonRect(const PuzzleState& state);

// The teal fills between the blocks, given as the area each fill is asked
// for. The fills are made with a two-pixel pen, so each one also paints a
// one-pixel rim around its area; `tealFillCoverage` gives what it covers.
std::array<ScreenRect, 11> backgroundFills(const PuzzleState& state);
ScreenRect paletteStripFill(const PuzzleState& state);
ScreenRect tealFillCoverage(const ScreenRect& fill);

// Outer size of the main window for the board, frame and menu bar included.
ScreenSize windowSize(const PuzzleState& state);

// The smallest client area that shows every element with a margin of teal.
ScreenSize minimumClientSize(const PuzzleState& state);

// The client area the main window gets when its outer size is windowSize
// and its frame, title bar and menu bar take `decoration`; where those are
// so tall or wide that an element would be cut off, the client area grows
// to minimumClientSize instead.
ScreenSize fittedClientSize(const PuzzleState& state, ScreenSize decoration);

// The frame, caption and menu bar that the window size was laid out for
// (four-pixel sizing borders, a 19-pixel caption and a 19-pixel menu bar).
// Off screen, the client area is drawn at the size it would have there.
inline constexpr ScreenSize CLASSIC_DECORATION{8, 46};

// The area a change of the target shows in: its slot, count or cell; every
// clue of the row of column clues or of the column of row clues.
ScreenRect targetArea(const PuzzleState& state, const HitTarget& target);

// The one target under a client point. A point on a line shared by two
// slots belongs to the slot on its right or below; a point on the closing
// line of an area hits nothing.
HitTarget hitTest(const PuzzleState& state, int px, int py);
