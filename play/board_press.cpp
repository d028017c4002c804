/*
 * Turns a press on a hit target into a change of the puzzle state and a report of what to redraw.
 * pressBoard sorts presses by button, target and mode: a left press on an on-screen button goes to
 * that button's handler, anything else to the creation or solving handler. editMode is the shared
 * switch: the handlers both obey it and change it, so the same target can act differently on the
 * next press.
 */
#include "play/board_press.h"

#include "model/move_record.h"

namespace {

// Unqualified, these names mean whole outcomes with both flags false; the enumerators need the
// PressOutcome prefix.
constexpr PressOutcome REDRAW_TARGET{PressOutcome::REDRAW_TARGET, false};
constexpr PressOutcome REDRAW_ALL{PressOutcome::REDRAW_ALL, false};
constexpr PressOutcome NOTHING{};

PressOutcome leftInCreationMode(PuzzleState& state, const HitTarget& target)
{
    const int item = state.selectedItem;
    switch (target.kind) {
    case HIT_PALETTE:
        state.selectedItem = static_cast<std::int8_t>(target.index);
        return REDRAW_TARGET;
    case HIT_FLEET_COUNT: {
        // Computed before the item is known to be a number, but used only once isNumberItem has
        // passed.
        const int number = numberForItem(item);
        if (!isNumberItem(item) || number > maxFleetCount(target.index)) return NOTHING;
        state.fleet[target.index].count = number;
        return REDRAW_TARGET;
    }
    case HIT_COL_CLUE:
        if (!isNumberItem(item)) return NOTHING;
        state.colClue[target.index] = numberForItem(item);
        return REDRAW_TARGET;
    case HIT_ROW_CLUE:
        if (!isNumberItem(item)) return NOTHING;
        state.rowClue[target.index] = numberForItem(item);
        return REDRAW_TARGET;
    case HIT_CELL:
        if (!isPieceItem(item)) return NOTHING;
        // given is 1 here, which rightInSolvingMode later refuses to remove; a piece placed while
        // solving leaves given as it was.
        state.cells[target.x][target.y] = {pieceForItem(item), 1};
        return REDRAW_TARGET;
    default:
        return NOTHING;
    }
}

PressOutcome rightInCreationMode(PuzzleState& state, const HitTarget& target)
{
    switch (target.kind) {
    case HIT_COL_CLUE:
        state.colClue[target.index] = NO_CLUE;
        return REDRAW_TARGET;
    case HIT_ROW_CLUE:
        state.rowClue[target.index] = NO_CLUE;
        return REDRAW_TARGET;
    case HIT_CELL: {
        Cell& cell = state.cells[target.x][target.y];
        if (cell.piece == PIECE_UNDECIDED) return NOTHING;
        cell = {PIECE_UNDECIDED, 0};
        return REDRAW_TARGET;
    }
    default:
        return NOTHING;
    }
}

PressOutcome leftInSolvingMode(PuzzleState& state, const HitTarget& target)
{
    if (target.kind == HIT_PALETTE) {
        state.selectedItem = static_cast<std::int8_t>(target.index);
        return REDRAW_TARGET;
    }
    if (target.kind != HIT_CELL) return NOTHING;
    Cell& cell = state.cells[target.x][target.y];
    // A decided cell is never overwritten in solving mode: the player must clear it first.
    if (cell.piece != PIECE_UNDECIDED || !isPieceItem(state.selectedItem)) return NOTHING;
    // Must be read before editMode is overwritten. The first piece placed in MODE_SOLVE redraws
    // everything, the next one only its cell.
    const bool modeChanges = state.editMode != MODE_SOLVE_MOVES;
    state.editMode = MODE_SOLVE_MOVES;
    cell.piece = pieceForItem(state.selectedItem);
    recordMove(state, target.x, target.y, PIECE_UNDECIDED);
    PressOutcome outcome = modeChanges ? REDRAW_ALL : REDRAW_TARGET;
    outcome.placed = true;
    return outcome;
}

PressOutcome rightInSolvingMode(PuzzleState& state, const HitTarget& target)
{
    if (state.editMode != MODE_SOLVE_MOVES || target.kind != HIT_CELL) return NOTHING;
    Cell& cell = state.cells[target.x][target.y];
    if (!isPalettePiece(cell.piece) || cell.given != 0) return NOTHING;
    // Recorded before the cell is emptied, because the record needs the piece that is about to
    // vanish.
    recordMove(state, target.x, target.y, cell.piece);
    cell.piece = PIECE_UNDECIDED;
    return REDRAW_TARGET;
}

void clearAll(PuzzleState& state)
{
    resetPuzzle(state);
    state.editMode = MODE_CREATE;
    state.selectedItem = ITEM_FIRST_NUMBER;
}

PressOutcome pressUpperButton(PuzzleState& state)
{
    switch (state.editMode) {
    case MODE_CREATE:
    case MODE_SOLVED:
        clearAll(state);
        break;
    case MODE_SOLVE:
        // Leaves the state untouched; the caller has to act on startSolve.
        return {PressOutcome::REDRAW_ALL, true};
    case MODE_SOLVE_MOVES:
        takeMoveBack(state);
        break;
    }
    return REDRAW_ALL;
}

PressOutcome pressLowerButton(PuzzleState& state)
{
    switch (state.editMode) {
    case MODE_CREATE:
        state.editMode = MODE_SOLVE;
        // leftInSolvingMode ignores cell presses unless a piece item is chosen, so a number item
        // must not stay selected.
        state.selectedItem = ITEM_FIRST_PIECE;
        forgetMoves(state);
        break;
    case MODE_SOLVE:
        state.selectedItem = ITEM_FIRST_NUMBER;
        state.solveStatus = STATUS_NONE;
        state.editMode = MODE_CREATE;
        break;
    // Steps back one stage only: this press returns to MODE_SOLVE, and a further one reaches
    // MODE_CREATE.
    case MODE_SOLVE_MOVES:
    case MODE_SOLVED:
        clearPlayerCells(state);
        state.editMode = MODE_SOLVE;
        break;
    }
    return REDRAW_ALL;
}

}  // namespace

PressOutcome pressBoard(PuzzleState& state, MouseButton button, const HitTarget& target, Click click)
{
    const bool onButton = target.kind == HIT_UPPER_BUTTON || target.kind == HIT_LOWER_BUTTON;
    // Filtered before the mode is looked at, since the first press may already have changed it.
    if (onButton && click == Click::SecondOfDouble) return NOTHING;
    if (button == MouseButton::Left) {
        if (target.kind == HIT_UPPER_BUTTON) return pressUpperButton(state);
        if (target.kind == HIT_LOWER_BUTTON) return pressLowerButton(state);
        return state.editMode == MODE_CREATE ? leftInCreationMode(state, target) : leftInSolvingMode(state, target);
    }
    return state.editMode == MODE_CREATE ? rightInCreationMode(state, target) : rightInSolvingMode(state, target);
}
