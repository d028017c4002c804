#include "solver/sea_mark_effects.h"

#include "solver/line_deductions.h"
#include "solver/slot_analysis.h"
#include "solver/working_state.h"

namespace {

// The cells of the run of non-sea cells through (x, y) along (dx, dy),
// counted up to `enough`. The border ring is sea, so the walk stays in the
// table.
int runLengthThrough(const PuzzleState& state, int x, int y, int dx, int dy, int enough)
{
    int length = 1;
    for (int step = 1; length < enough && state.cells[x + step * dx][y + step * dy].piece != PIECE_SEA; ++step) ++length;
    for (int step = 1; length < enough && state.cells[x - step * dx][y - step * dy].piece != PIECE_SEA; ++step) ++length;
    return length;
}

// Whether the mark lowers the bound of the line, unclued: the middles and
// the slot analysis read it, so no pass is sure to rest.
bool lowersBound(const LineTables& t, int line)
{
    const int remain = t.remain[line];
    return remain > UNCLUED_BASE && remain % UNCLUED_BASE > t.unknown[line] - 1;
}

// The line passes the mark can wake through one of the two lines through
// the cell, whose counts change. The line's ship count stays as it was, so
// the pass that fills a satisfied line, which found none here before,
// finds none now.
unsigned linePassesWoken(const LineTables& t, int line)
{
    const int unknown = t.unknown[line] - 1;
    unsigned woken = 0;
    if (needsAllUndecided(t.remain[line], unknown)) woken |= PASS_FILL_EXACT;
    if (hasOneSpareCell(t.clue[line], unknown, t.nonSea[line] - 1)) woken |= PASS_ONE_SPARE_CELL;
    return woken;
}

// Whether the slots the analysis records in a line through the cell may
// change: splitting a run shorter than the analysed kind records no slot,
// before or after, and a clued line with fewer ship cells is never scanned.
bool mayChangeSlots(const PuzzleState& state, const LineTables& t, Lines lines, int x, int y, int slotKind)
{
    const int line = lines == Lines::Columns ? x : y;
    if (t.clue[line] < UNCLUED_BASE && t.clue[line] < slotKind) return false;
    const int dx = lines == Lines::Rows ? 1 : 0;
    return runLengthThrough(state, x, y, dx, 1 - dx, slotKind) >= slotKind;
}

}  // namespace

unsigned passesWokenBySea(const PuzzleState& state, int x, int y, const SlotSummary& slots)
{
    const int unknownAfter = state.unknownCells - 1;
    if (unknownAfter <= 0) return ALL_PASSES;
    // lineTables hands out writable tables; nothing here writes.
    PuzzleState& board = const_cast<PuzzleState&>(state);
    const LineTables columns = lineTables(board, Lines::Columns);
    const LineTables rows = lineTables(board, Lines::Rows);
    if (lowersBound(columns, x) || lowersBound(rows, y)) return ALL_PASSES;

    unsigned woken = linePassesWoken(columns, x) | linePassesWoken(rows, y);
    if (state.shipCellsLeft == unknownAfter) woken |= PASS_FILL_SATISFIED;
    const int slotKind = largestSlotKind(state);
    if (slotKind != 0 &&
        (mayChangeSlots(state, columns, Lines::Columns, x, y, slotKind) ||
         mayChangeSlots(state, rows, Lines::Rows, x, y, slotKind)) &&
        !slots.restsAfterSea(state, x, y)) {
        woken |= PASS_SLOTS;
    }
    // Middles and unshaped ship cells read their four neighbours; nothing
    // else reads whether a cell is undecided or sea.
    const auto& cells = state.cells;
    if (isShipPiece(cells[x][y - 1].piece) || isShipPiece(cells[x][y + 1].piece) ||
        isShipPiece(cells[x - 1][y].piece) || isShipPiece(cells[x + 1][y].piece)) {
        woken |= PASS_ORIENT_MIDDLES | PASS_SHAPES;
    }
    return woken;
}
