/*
 * Turns keys into the same presses the mouse makes: palette keys become a left press on an item,
 * Place and Clear a left and a right press on the cursor's cell. The outcome carries the press's
 * result, whether the cursor was moved or shown, and the target.
 */
#include "play/board_keys.h"

#include <algorithm>

namespace {

// Piece items show in every mode, number items in MODE_CREATE alone.
bool paletteShows(const PuzzleState& state, int item)
{
    return isPieceItem(item) || (state.editMode == MODE_CREATE && isNumberItem(item));
}

// The next item of the mode's palette in `step`'s direction, round the end.
int steppedItem(const PuzzleState& state, int step)
{
    int item = state.selectedItem;
    // Wrapping happens before the test, so a hidden item at the far end is stepped over too: when
    // solving, going back from the first piece passes the numbers.
    do {
        item += step;
        if (item > ITEM_LAST_NUMBER) item = ITEM_FIRST_PIECE;
        if (item < ITEM_FIRST_PIECE) item = ITEM_LAST_NUMBER;
    } while (!paletteShows(state, item));
    return item;
}

}  // namespace

KeyOutcome chooseItemByKey(PuzzleState& state, int item)
{
    if (!paletteShows(state, item)) return {};
    const HitTarget target{HIT_PALETTE, item, 0, 0};
    return {pressBoard(state, MouseButton::Left, target), false, target};
}

KeyOutcome pressKey(PuzzleState& state, BoardCursor& cursor, BoardKey key)
{
    // A board made smaller may have left the cursor outside.
    cursor.x = std::clamp(cursor.x, 1, int(state.boardWidth));
    cursor.y = std::clamp(cursor.y, 1, int(state.boardHeight));
    // Built after the clamping, so a press lands on the board: x 12 on a board 10 wide becomes 10.
    const HitTarget cell{HIT_CELL, 0, cursor.x, cursor.y};
    const auto moveTo = [&](int x, int y) {
        // At an edge the cursor stays put but is still shown.
        cursor = {std::clamp(x, 1, int(state.boardWidth)), std::clamp(y, 1, int(state.boardHeight)), true};
        return KeyOutcome{{}, true, {}};
    };
    const bool onCell = key == BoardKey::Place || key == BoardKey::Clear;
    if (onCell && !cursor.shown) return moveTo(cursor.x, cursor.y);  // first shows where the key would act
    switch (key) {
    case BoardKey::Up: return moveTo(cursor.x, cursor.y - 1);
    case BoardKey::Down: return moveTo(cursor.x, cursor.y + 1);
    case BoardKey::Left: return moveTo(cursor.x - 1, cursor.y);
    case BoardKey::Right: return moveTo(cursor.x + 1, cursor.y);
    case BoardKey::Place: return {pressBoard(state, MouseButton::Left, cell), false, cell};
    case BoardKey::Clear: return {pressBoard(state, MouseButton::Right, cell), false, cell};
    case BoardKey::PreviousItem: return chooseItemByKey(state, steppedItem(state, -1));
    case BoardKey::NextItem: return chooseItemByKey(state, steppedItem(state, 1));
    }
    return {};
}
