/*
 * Places the screen's elements from the board size and the edit mode, and maps a mouse point back
 * to one of them. Elements right of or below the board move with its span of 24 pixels per cell,
 * while the fleet panel and the board's top left corner stay fixed. hitTest finds a target and
 * targetArea gives the rectangle in which a change of it shows. Several offsets stand as plain
 * numbers in the rectangles, the fills and hitTest alike, so moving an element means changing all
 * of these together.
 */
#include "view/screen_layout.h"

#include <algorithm>

namespace {

// Teal between the last element and the window's edge when the client area
// has to be fitted to the content.
constexpr int CONTENT_MARGIN = 8;

constexpr int PALETTE_LEFT_OFFSET = 161;  // from 24W
constexpr int BUTTON_LEFT_OFFSET = 246;   // from 24W
constexpr int UPPER_BUTTON_TOP = 140;
constexpr int LOWER_BUTTON_TOP = 240;
constexpr int MODE_LABEL_TOP = 60;
constexpr int FLEET_GROUP_PITCH = 50;
constexpr int FLEET_PICTURE_TOP = 50;
constexpr int FLEET_TEXT_TOP = 73;
constexpr int FLEET_COUNT_LEFT = 80;
// Bottom of the lowest count block, that of kind 0: 73 + 200 + 25 = 298.
constexpr int FLEET_PANEL_BOTTOM = FLEET_TEXT_TOP + 4 * FLEET_GROUP_PITCH + BLOCK_SIZE;

int boardSpanX(const PuzzleState& state) { return CELL_PITCH * state.boardWidth; }
int boardSpanY(const PuzzleState& state) { return CELL_PITCH * state.boardHeight; }

// The right and bottom edges are exclusive, so edges 0 and 50 cover pixels 0 to 49.
ScreenRect fromEdges(int left, int top, int right, int bottom) { return {left, top, right - left, bottom - top}; }

// The slot index of p in an area of slots on the cell pitch whose first line
// is at `start`, or -1 when p lies on or outside the area's outer lines. A
// point on the closing line gives `slots`, which callers refuse.
int slotIndex(int p, int start, int slots)
{
    // The range test must precede the division, which rounds toward zero and would put a point
    // just before the start in slot 0. With start 50 and 10 slots, 51 to 73 give 0, 74 gives 1 and
    // the closing line at 290 gives 10.
    if (p <= start || p >= start + CELL_PITCH * slots + 1) return -1;
    return (p - start) / CELL_PITCH;
}

bool strictlyBetween(int low, int p, int high) { return low < p && p < high; }

}  // namespace

ScreenRect cellRect(int x, int y)
{
    // Cells count from 1. A 25-pixel block on the 24-pixel pitch shares a line with its neighbour:
    // cell 1 covers x 120 to 144 and cell 2 starts at 144.
    return {BOARD_LEFT + CELL_PITCH * (x - 1), BOARD_TOP + CELL_PITCH * (y - 1), BLOCK_SIZE, BLOCK_SIZE};
}

ScreenRect colClueRect(const PuzzleState& state, int x)
{
    return {BOARD_LEFT + CELL_PITCH * (x - 1), boardSpanY(state) + 56, BLOCK_SIZE, BLOCK_SIZE};
}

ScreenRect rowClueRect(const PuzzleState& state, int y)
{
    return {boardSpanX(state) + 126, BOARD_TOP + CELL_PITCH * (y - 1), BLOCK_SIZE, BLOCK_SIZE};
}

ScreenRect fleetCountRect(int kind)
{
    // Kinds run from the bottom up: kind 0 has its top at 273, and each higher kind lies 50 pixels
    // above the one before.
    return {FLEET_COUNT_LEFT, FLEET_TEXT_TOP + FLEET_GROUP_PITCH * (4 - kind), BLOCK_SIZE, BLOCK_SIZE};
}

ScreenPoint fleetLabelPosition(int kind) { return {10, FLEET_TEXT_TOP + FLEET_GROUP_PITCH * (4 - kind)}; }

ScreenPoint fleetShapePosition(int kind, int index)
{
    // The 21-pixel step is one less than the shape size, so neighbouring cells overlap by a line.
    // For kind 3 they start at x 20, 41, 62 and so on.
    return {10 + 10 * (4 - kind) + FLEET_SHAPE_STEP * index, FLEET_PICTURE_TOP + FLEET_GROUP_PITCH * (4 - kind)};
}

ScreenRect paletteRect(const PuzzleState& state)
{
    const int left = boardSpanX(state) + PALETTE_LEFT_OFFSET;
    // Each size is whole slots plus the closing line: 3 x 24 + 1 by 8 x 24 + 1 in creation mode,
    // 24 + 1 by 7 x 24 + 1 otherwise.
    return state.editMode == MODE_CREATE ? ScreenRect{left, BOARD_TOP, 73, 193} : ScreenRect{left, BOARD_TOP, 25, 169};
}

ScreenRect paletteSlotRect(const PuzzleState& state, int item)
{
    // Items count from 1 and fill a column of eight before the next, so item 9 is the top of the
    // second column.
    const int column = (item - 1) / 8;
    const int row = (item - 1) % 8;
    return {boardSpanX(state) + PALETTE_LEFT_OFFSET + CELL_PITCH * column, BOARD_TOP + CELL_PITCH * row, CELL_PITCH,
            CELL_PITCH};
}

ScreenRect modeLabelRect(const PuzzleState& state)
{
    return {boardSpanX(state) + BUTTON_LEFT_OFFSET, MODE_LABEL_TOP, BUTTON_WIDTH, LABEL_HEIGHT};
}

ScreenRect upperButtonRect(const PuzzleState& state)
{
    return {boardSpanX(state) + BUTTON_LEFT_OFFSET, UPPER_BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT};
}

ScreenRect lowerButtonRect(const PuzzleState& state)
{
    return {boardSpanX(state) + BUTTON_LEFT_OFFSET, LOWER_BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT};
}

std::array<ScreenRect, 11> backgroundFills(const PuzzleState& state)
{
    const int w = boardSpanX(state);
    const int h = boardSpanY(state);
    const int far = PAINTED_AREA.right();
    const int floor = PAINTED_AREA.bottom();
    // The one-pixel rim matters to these edges. The upper button ends before row 175 and the fill
    // below it starts at 176, so its rim begins right under the image. Elsewhere the rim reaches a
    // block's line, such as the board's bottom line at h + 50, and blocks painted before the fills
    // would lose it.
    return {
        fromEdges(0, 0, far, BOARD_TOP),                     // above the board
        fromEdges(0, 0, BOARD_LEFT, floor),                  // the fleet panel's band
        fromEdges(0, h + 82, far, floor),                    // below the column clues
        fromEdges(w + 347, 0, far, floor),                   // right of the buttons
        fromEdges(BOARD_LEFT, h + 51, w + 121, h + 56),      // board / column clues
        fromEdges(w + 122, BOARD_TOP, w + 126, h + 52),      // board / row clues
        fromEdges(w + 122, h + 52, w + 152, h + 81),         // corner below the row clues
        fromEdges(w + 246, BOARD_TOP, w + 347, 60),          // above the mode label
        fromEdges(w + 246, 82, w + 347, UPPER_BUTTON_TOP),   // mode label / upper button
        fromEdges(w + 246, 176, w + 347, LOWER_BUTTON_TOP),  // between the buttons
        fromEdges(w + 246, 276, w + 347, floor),             // below the lower button
    };
}

ScreenRect paletteStripFill(const PuzzleState& state)
{
    // The palette stands inside this strip, so it has to be drawn after the fill.
    return fromEdges(boardSpanX(state) + 152, BOARD_TOP, boardSpanX(state) + 246, boardSpanY(state) + 81);
}

ScreenRect tealFillCoverage(const ScreenRect& fill) { return {fill.x - 1, fill.y - 1, fill.width + 2, fill.height + 2}; }

ScreenSize windowSize(const PuzzleState& state)
{
    // The minimum height of 380 holds up to 9 rows (216 + 150 = 366); with 10 rows the board
    // decides, at 390.
    return {boardSpanX(state) + 370, std::max(380, boardSpanY(state) + 150)};
}

ScreenSize minimumClientSize(const PuzzleState& state)
{
    const int contentRight = lowerButtonRect(state).right();
    // Up to 9 rows the fleet panel reaches lowest, 298 against 216 + 81 = 297; from 10 rows on the
    // column clues do.
    const int contentBottom = std::max(FLEET_PANEL_BOTTOM, colClueRect(state, 1).bottom());
    return {contentRight + CONTENT_MARGIN, contentBottom + CONTENT_MARGIN};
}

ScreenSize fittedClientSize(const PuzzleState& state, ScreenSize decoration)
{
    const ScreenSize outer = windowSize(state);
    const ScreenSize least = minimumClientSize(state);
    // Width and height are fitted separately. For a 10 x 10 board the outer height is 390 and the
    // least client height 329, so a decoration 46 high leaves 344, while one 70 high would leave
    // 320 and is overruled by 329.
    return {std::max(outer.width - decoration.width, least.width),
            std::max(outer.height - decoration.height, least.height)};
}

ScreenRect targetArea(const PuzzleState& state, const HitTarget& target)
{
    switch (target.kind) {
    case HIT_PALETTE:
        return paletteRect(state);
    case HIT_FLEET_COUNT:
        return fleetCountRect(target.index);
    case HIT_COL_CLUE: {
        const ScreenRect first = colClueRect(state, 1);
        // The clues share their lines, so the row is one pitch per clue plus the closing line.
        return {first.x, first.y, CELL_PITCH * state.boardWidth + 1, BLOCK_SIZE};
    }
    case HIT_ROW_CLUE: {
        const ScreenRect first = rowClueRect(state, 1);
        return {first.x, first.y, BLOCK_SIZE, CELL_PITCH * state.boardHeight + 1};
    }
    case HIT_CELL:
        return cellRect(target.x, target.y);
    case HIT_UPPER_BUTTON:
        return upperButtonRect(state);
    case HIT_LOWER_BUTTON:
        return lowerButtonRect(state);
    case HIT_NONE:
        break;
    }
    return {};
}

HitTarget hitTest(const PuzzleState& state, int px, int py)
{
    const int w = boardSpanX(state);
    const int h = boardSpanY(state);
    const int paletteLeft = w + PALETTE_LEFT_OFFSET;

    if (state.editMode == MODE_CREATE) {
        if (strictlyBetween(paletteLeft, px, paletteLeft + 73) && strictlyBetween(BOARD_TOP, py, 243)) {
            const int column = (px - paletteLeft) / CELL_PITCH;
            const int row = (py - BOARD_TOP) / CELL_PITCH;
            // The closing lines divide to column 3 or row 8 and are refused, as is the foot of the
            // first column, which would be item 8. Column 1, row 0 gives item 9.
            if (column > 2 || row > 7 || (column == 0 && row == 7)) return {};
            return {HIT_PALETTE, row + 8 * column + 1};
        }
    } else if (strictlyBetween(paletteLeft, px, paletteLeft + 25) && strictlyBetween(BOARD_TOP, py, 219)) {
        // The strip's right-hand line still belongs to it.
        const int row = (py - BOARD_TOP) / CELL_PITCH;
        // The closing line, 168 pixels below the top, divides to row 7.
        if (row > 6) return {};
        return {HIT_PALETTE, row + 1};
    }

    for (int kind = 0; kind < FLEET_KINDS; ++kind) {
        const ScreenRect count = fleetCountRect(kind);
        if (strictlyBetween(count.x, px, count.right()) && strictlyBetween(count.y, py, count.bottom())) {
            return {HIT_FLEET_COUNT, kind};
        }
    }

    const int column = slotIndex(px, BOARD_LEFT, state.boardWidth);
    const int row = slotIndex(py, BOARD_TOP, state.boardHeight);
    // On a closing line the index equals the board size: it passes the tests for being on the
    // board or clue area but not these, so the branches below return no target instead of going on
    // to the buttons.
    const bool inColumns = column >= 0 && column < state.boardWidth;
    const bool inRows = row >= 0 && row < state.boardHeight;
    if (strictlyBetween(h + 56, py, h + 81) && column >= 0) {
        return inColumns ? HitTarget{HIT_COL_CLUE, column + 1} : HitTarget{};
    }
    if (strictlyBetween(w + 126, px, w + 151) && row >= 0) {
        return inRows ? HitTarget{HIT_ROW_CLUE, row + 1} : HitTarget{};
    }
    if (column >= 0 && row >= 0) {
        return inColumns && inRows ? HitTarget{HIT_CELL, 0, column + 1, row + 1} : HitTarget{};
    }

    const int buttonLeft = w + BUTTON_LEFT_OFFSET;
    if (strictlyBetween(buttonLeft, px, buttonLeft + BUTTON_WIDTH)) {
        // The areas reach one pixel below each button image.
        if (strictlyBetween(UPPER_BUTTON_TOP, py, UPPER_BUTTON_TOP + BUTTON_HEIGHT + 1)) return {HIT_UPPER_BUTTON};
        if (strictlyBetween(LOWER_BUTTON_TOP, py, LOWER_BUTTON_TOP + BUTTON_HEIGHT + 1)) return {HIT_LOWER_BUTTON};
    }
    return {};
}
