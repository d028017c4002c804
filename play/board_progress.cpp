/*
 * Measures lines and ships on the board and fills finished lines with sea. Columns and rows share
 * one set of helpers: a line is a start cell plus a Step, and cellAt walks it. Board coordinates
 * run from 1, so columns start at y = 1 and rows at x = 1. Only fillFinishedLines changes the
 * state.
 */
#include "play/board_progress.h"

namespace {

struct Step {
    int dx;
    int dy;
};
constexpr Step ALONG_COLUMN{0, 1};
constexpr Step ALONG_ROW{1, 0};

// A step with dx set runs along a row, so its length is the board's width.
int lineLength(const PuzzleState& state, Step step) { return step.dx != 0 ? state.boardWidth : state.boardHeight; }

// The cell `i` (from 0) of the line from `start` in `step`'s direction.
BoardCell cellAt(BoardCell start, Step step, int i) { return {start.x + i * step.dx, start.y + i * step.dy}; }

int shipCellsOf(const PuzzleState& state, BoardCell start, Step step)
{
    int ships = 0;
    for (int i = 0; i < lineLength(state, step); ++i) {
        const BoardCell at = cellAt(start, step, i);
        ships += isShipPiece(state.cells[at.x][at.y].piece);
    }
    return ships;
}

LineProgress progressOf(const PuzzleState& state, int number, BoardCell start, Step step)
{
    if (number == NO_CLUE) return LineProgress::Open;
    const int ships = shipCellsOf(state, start, step);
    if (ships > number) return LineProgress::Exceeded;
    return ships == number ? LineProgress::Met : LineProgress::Open;
}

// The cells of a whole ship that starts with an end at (x, y) and runs in
// `step`'s direction, or 0 when the run is not a whole ship.
int shipFrom(const PuzzleState& state, BoardCell end, Step step, Piece farEnd)
{
    // Ends at the board's edge at the latest. A left end at x = 3, a middle at 4 and a right end
    // at 5 give i = 2 at the far end, so 3 cells.
    for (int i = 1;; ++i) {
        const BoardCell at = cellAt(end, step, i);
        if (!isInterior(state, at.x, at.y)) return 0;
        const Piece piece = state.cells[at.x][at.y].piece;
        if (piece == farEnd) return i + 1;
        if (piece != PIECE_MIDDLE) return 0;
    }
}

int fillLine(PuzzleState& state, int number, BoardCell start, Step step)
{
    // A line with more ship cells than its number is left alone too, not just one with fewer.
    if (number == NO_CLUE || shipCellsOf(state, start, step) != number) return 0;
    int filled = 0;
    for (int i = 0; i < lineLength(state, step); ++i) {
        const BoardCell at = cellAt(start, step, i);
        Cell& cell = state.cells[at.x][at.y];
        if (cell.piece != PIECE_UNDECIDED) continue;
        cell = {PIECE_SEA, 0};
        ++filled;
    }
    return filled;
}

}  // namespace

LineProgress columnProgress(const PuzzleState& state, int x)
{
    return progressOf(state, state.colClue[x], {x, 1}, ALONG_COLUMN);
}

LineProgress rowProgress(const PuzzleState& state, int y) { return progressOf(state, state.rowClue[y], {1, y}, ALONG_ROW); }

FleetCounts placedShips(const PuzzleState& state)
{
    FleetCounts placed{};
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            int length = 0;
            switch (state.cells[x][y].piece) {
            case PIECE_SINGLE: length = 1; break;
            // Ships are measured from their left or top end only, so the other end and the middles
            // fall to the default and no ship counts twice.
            case PIECE_LEFT: length = shipFrom(state, {x, y}, ALONG_ROW, PIECE_RIGHT); break;
            case PIECE_TOP: length = shipFrom(state, {x, y}, ALONG_COLUMN, PIECE_BOTTOM); break;
            default: break;
            }
            // Length 0 marks a broken run; a ship of 3 cells goes to entry 2.
            if (length >= 1 && length <= FLEET_KINDS) ++placed[length - 1];
        }
    }
    return placed;
}

int fillFinishedLines(PuzzleState& state)
{
    if (state.editMode == MODE_CREATE) return 0;
    int filled = 0;
    for (int x = 1; x <= state.boardWidth; ++x) filled += fillLine(state, state.colClue[x], {x, 1}, ALONG_COLUMN);
    // A cell already filled by its column is decided by now, so it is not counted again.
    for (int y = 1; y <= state.boardHeight; ++y) filled += fillLine(state, state.rowClue[y], {1, y}, ALONG_ROW);
    // With nothing filled the mode stays as it was.
    if (filled > 0) state.editMode = MODE_SOLVE_MOVES;
    return filled;
}
