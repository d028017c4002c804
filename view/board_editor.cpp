/*
 * Turns a mouse press into a change of the puzzle state and tells the caller what to repaint. A
 * left press on an on-screen button is handled first, in whatever mode; other presses go to the
 * creation or the solving handler by editMode. In solving, placing and clearing both go through
 * recordMove, and the upper button takes them back from the same arrays, last move first. A press
 * that does not fit the mode or the selected item returns an empty outcome and changes nothing.
 */
#include "view/board_editor.h"

#include <algorithm>

namespace {

bool isPieceItem(int item) { return item >= ITEM_FIRST_PIECE && item <= ITEM_SEA; }
bool isNumberItem(int item) { return item >= ITEM_FIRST_NUMBER && item <= ITEM_LAST_NUMBER; }

EditOutcome repaintRect(const ScreenRect& rect) { return {EditOutcome::REPAINT_RECT, rect, false}; }
EditOutcome repaintWhole() { return {EditOutcome::REPAINT_WHOLE, {}, false}; }

ScreenRect columnCluesRect(const PuzzleState& state)
{
    const ScreenRect first = colClueRect(state, 1);
    return {first.x, first.y, CELL_PITCH * state.boardWidth + 1, BLOCK_SIZE};
}

ScreenRect rowCluesRect(const PuzzleState& state)
{
    const ScreenRect first = rowClueRect(state, 1);
    return {first.x, first.y, BLOCK_SIZE, CELL_PITCH * state.boardHeight + 1};
}

// Records one move of the player. When the record is full the oldest move
// is dropped, so the last 300 moves can always be taken back.
void recordMove(PuzzleState& state, int x, int y, int previousItem)
{
    // With all 300 slots taken, the shift frees the last one: the count drops to 299, the new move
    // goes to index 299 and the count is 300 again. The three arrays must shift together, since
    // one index describes one move.
    if (state.moveCount >= MAX_MOVES) {
        std::shift_left(state.undoX.begin(), state.undoX.end(), 1);
        std::shift_left(state.undoY.begin(), state.undoY.end(), 1);
        std::shift_left(state.undoPiece.begin(), state.undoPiece.end(), 1);
        state.moveCount = MAX_MOVES - 1;
    }
    const int m = state.moveCount;
    state.undoX[m] = static_cast<std::int8_t>(x);
    state.undoY[m] = static_cast<std::int8_t>(y);
    state.undoPiece[m] = static_cast<std::int8_t>(previousItem);
    ++state.moveCount;
}

// Item 0 stands for an undecided cell, so undoing a placement empties the cell and undoing a
// clearing puts the piece back. The mode stays as it is even when the record runs empty.
void takeMoveBack(PuzzleState& state)
{
    if (state.moveCount <= 0) return;
    const int m = state.moveCount - 1;
    const int item = state.undoPiece[m];
    state.cells[state.undoX[m]][state.undoY[m]].piece = item != 0 ? pieceForItem(item) : PIECE_UNDECIDED;
    state.moveCount = static_cast<std::int16_t>(m);
}

// The selected item decides which targets respond: fleet counts and line numbers take only a
// number item, cells only a piece or the sea.
EditOutcome leftInCreationMode(PuzzleState& state, const HitTarget& target)
{
    const int item = state.selectedItem;
    switch (target.kind) {
    case HIT_PALETTE:
        state.selectedItem = static_cast<std::int8_t>(target.index);
        return repaintRect(paletteRect(state));
    case HIT_FLEET_COUNT: {
        const int number = numberForItem(item);
        // The limit depends on the ship kind; a number above it leaves the old count standing
        // instead of being cut down to the limit.
        if (!isNumberItem(item) || number > maxFleetCount(target.index)) return {};
        state.fleet[target.index].count = number;
        return repaintRect(fleetCountRect(target.index));
    }
    case HIT_COL_CLUE:
        if (!isNumberItem(item)) return {};
        state.colClue[target.index] = numberForItem(item);
        return repaintRect(columnCluesRect(state));
    case HIT_ROW_CLUE:
        if (!isNumberItem(item)) return {};
        state.rowClue[target.index] = numberForItem(item);
        return repaintRect(rowCluesRect(state));
    case HIT_CELL:
        if (!isPieceItem(item)) return {};
        // The 1 marks the cell as given, which is what keeps rightInSolvingMode from clearing it
        // later.
        state.cells[target.x][target.y] = {pieceForItem(item), 1};
        return repaintRect(cellRect(target.x, target.y));
    default:
        return {};
    }
}

// Takes away line numbers and given cells. Fleet counts have no empty state here, so a right press
// on one does nothing.
EditOutcome rightInCreationMode(PuzzleState& state, const HitTarget& target)
{
    switch (target.kind) {
    case HIT_COL_CLUE:
        state.colClue[target.index] = NO_CLUE;
        return repaintRect(columnCluesRect(state));
    case HIT_ROW_CLUE:
        state.rowClue[target.index] = NO_CLUE;
        return repaintRect(rowCluesRect(state));
    case HIT_CELL: {
        Cell& cell = state.cells[target.x][target.y];
        if (cell.piece == PIECE_UNDECIDED) return {};
        cell = {PIECE_UNDECIDED, 0};
        return repaintRect(cellRect(target.x, target.y));
    }
    default:
        return {};
    }
}

EditOutcome leftInSolvingMode(PuzzleState& state, const HitTarget& target)
{
    if (target.kind == HIT_PALETTE) {
        state.selectedItem = static_cast<std::int8_t>(target.index);
        return repaintRect(paletteRect(state));
    }
    if (target.kind != HIT_CELL) return {};
    Cell& cell = state.cells[target.x][target.y];
    if (cell.piece != PIECE_UNDECIDED || !isPieceItem(state.selectedItem)) return {};
    // The first placement leaves MODE_SOLVE; from then on the upper button takes moves back
    // instead of starting the automatic solve, and right presses can clear cells.
    state.editMode = MODE_SOLVE_MOVES;
    cell.piece = pieceForItem(state.selectedItem);
    recordMove(state, target.x, target.y, 0);
    return repaintRect(cellRect(target.x, target.y));
}

EditOutcome rightInSolvingMode(PuzzleState& state, const HitTarget& target)
{
    if (state.editMode != MODE_SOLVE_MOVES || target.kind != HIT_CELL) return {};
    Cell& cell = state.cells[target.x][target.y];
    if (cell.piece < PIECE_SINGLE || cell.given != 0) return {};
    // Must come before the cell is emptied, as it reads the old piece. The record holds items, not
    // piece codes: code 23 is stored as item 3, and takeMoveBack relies on pieceForItem giving 23
    // back.
    recordMove(state, target.x, target.y, cell.piece - 20);
    cell.piece = PIECE_UNDECIDED;
    return repaintRect(cellRect(target.x, target.y));
}

void clearAll(PuzzleState& state)
{
    resetPuzzle(state);
    state.editMode = MODE_CREATE;
    state.selectedItem = ITEM_FIRST_NUMBER;
}

EditOutcome pressUpperButton(PuzzleState& state)
{
    switch (state.editMode) {
    case MODE_CREATE:
    case MODE_SOLVED:
        clearAll(state);
        break;
    case MODE_SOLVE:
        // Leaves the state alone and only passes the request on through startSolve.
        return {EditOutcome::REPAINT_WHOLE, {}, true};
    case MODE_SOLVE_MOVES:
        takeMoveBack(state);
        break;
    }
    return repaintWhole();
}

// From creation one press leads to solving, but from a board with moves or a solved one it takes
// two presses back: the first clears the player's cells, the second returns to creation.
EditOutcome pressLowerButton(PuzzleState& state)
{
    switch (state.editMode) {
    case MODE_CREATE:
        state.editMode = MODE_SOLVE;
        state.selectedItem = ITEM_FIRST_PIECE;
        // Creation mode changes cells without recording it, so moves from an earlier round of
        // solving would no longer fit the board.
        state.moveCount = 0;
        break;
    case MODE_SOLVE:
        state.selectedItem = ITEM_FIRST_NUMBER;
        state.solveStatus = STATUS_NONE;
        state.editMode = MODE_CREATE;
        break;
    case MODE_SOLVE_MOVES:
    case MODE_SOLVED:
        clearPlayerCells(state);
        state.editMode = MODE_SOLVE;
        break;
    }
    return repaintWhole();
}

}  // namespace

EditOutcome pressMouseButton(PuzzleState& state, MouseButton button, const HitTarget& target)
{
    if (button == MouseButton::Left) {
        if (target.kind == HIT_UPPER_BUTTON) return pressUpperButton(state);
        if (target.kind == HIT_LOWER_BUTTON) return pressLowerButton(state);
        return state.editMode == MODE_CREATE ? leftInCreationMode(state, target) : leftInSolvingMode(state, target);
    }
    // A right press on an on-screen button also ends up here, and both handlers ignore it.
    return state.editMode == MODE_CREATE ? rightInCreationMode(state, target) : rightInSolvingMode(state, target);
}

void beginAutoSolve(PuzzleState& state) { state.solveStatus = STATUS_SOLVING; }

void applyBoardSize(PuzzleState& state, int width, int height)
{
    state.boardWidth = static_cast<std::int8_t>(width);
    state.boardHeight = static_cast<std::int8_t>(height);
    state.boardReady = 0;
    state.moveCount = 0;
}
