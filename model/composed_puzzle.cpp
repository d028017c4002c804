/*
 * Moves a puzzle between the full editing state and the composed form, which holds just the size,
 * fleet, clues and given cells. composedPart extracts that form and creationState builds a fresh
 * state in creation mode from it; cells the player filled in cross in neither direction.
 * filledCells and playerPieces list those cells from a state instead.
 */
#include "model/composed_puzzle.h"

#include <algorithm>

int ComposedPuzzle::shipCells() const
{
    int cells = 0;
    // Kind k is a ship of k + 1 cells, so counts 4, 3, 2, 1 give 4 + 6 + 6 + 4 = 20. A negative
    // count adds nothing.
    for (int k = 0; k < FLEET_KINDS; ++k) cells += (k + 1) * std::max(0, fleet[k]);
    return cells;
}

ComposedPuzzle composedPart(const PuzzleState& state)
{
    ComposedPuzzle composed;
    composed.width = state.boardWidth;
    composed.height = state.boardHeight;
    for (int k = 0; k < FLEET_KINDS; ++k) composed.fleet[k] = state.fleet[k].count;
    // Entries outside the board keep NO_CLUE, so leftover clues in the state do not reach the
    // composed puzzle.
    composed.colClue.fill(NO_CLUE);
    composed.rowClue.fill(NO_CLUE);
    for (int x = 1; x <= composed.width; ++x) composed.colClue[x] = state.colClue[x];
    for (int y = 1; y <= composed.height; ++y) composed.rowClue[y] = state.rowClue[y];
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            const Cell& cell = state.cells[x][y];
            // Every cell outside the board becomes given sea, whatever the state holds there;
            // inside, a cell that is not given keeps its default.
            if (!isInterior(state, x, y)) {
                composed.cells[x][y] = Cell{PIECE_SEA, 1};
            } else if (cell.given == 1) {
                composed.cells[x][y] = cell;
            }
        }
    }
    return composed;
}

PuzzleState creationState(const ComposedPuzzle& composed)
{
    PuzzleState state;
    state.boardWidth = std::int8_t(composed.width);
    state.boardHeight = std::int8_t(composed.height);
    // The fleet, clues and given cells are written after the reset, so they stand whatever it
    // clears.
    resetPuzzle(state);
    for (int k = 0; k < FLEET_KINDS; ++k) state.fleet[k].count = composed.fleet[k];
    for (int x = 1; x <= composed.width; ++x) state.colClue[x] = composed.colClue[x];
    for (int y = 1; y <= composed.height; ++y) state.rowClue[y] = composed.rowClue[y];
    for (int x = 1; x <= composed.width; ++x) {
        for (int y = 1; y <= composed.height; ++y) {
            if (composed.cells[x][y].given == 1) state.cells[x][y] = composed.cells[x][y];
        }
    }
    state.editMode = MODE_CREATE;
    state.selectedItem = ITEM_FIRST_NUMBER;
    state.resizePending = 1;
    return state;
}

std::vector<PlacedPiece> filledCells(const PuzzleState& state)
{
    // Collected column by column, each from y = 1 upwards, so equal boards give equal lists.
    std::vector<PlacedPiece> filled;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            const Cell& cell = state.cells[x][y];
            if (cell.given == 0 && cell.piece != PIECE_UNDECIDED) filled.push_back({{x, y}, cell.piece});
        }
    }
    return filled;
}

std::vector<PlacedPiece> playerPieces(const PuzzleState& state)
{
    std::vector<PlacedPiece> pieces = filledCells(state);
    std::erase_if(pieces, [](const PlacedPiece& placed) { return !isPalettePiece(placed.piece); });
    return pieces;
}
