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

// The passes the mark can wake through one of the two lines through the
// cell. Only this line's counts and the run through the cell change.
unsigned passesWokenInLine(PuzzleState& state, Lines lines, int x, int y, int slotKind)
{
    const LineTables t = lineTables(state, lines);
    const int line = lines == Lines::Columns ? x : y;
    const int unknown = t.unknown[line] - 1;
    const int nonSea = t.nonSea[line] - 1;
    const int remain = t.remain[line];
    // The mark would lower the bound of an unclued line, which the middles
    // and the slot analysis read: no pass is sure to rest.
    if (remain > UNCLUED_BASE && remain % UNCLUED_BASE > unknown) return ALL_PASSES;

    // The line's ship count stays as it was, and the pass that fills a
    // satisfied line found none here before: it finds none now.
    unsigned woken = 0;
    if (needsAllUndecided(remain, unknown)) woken |= PASS_FILL_EXACT;
    if (hasOneSpareCell(t.clue[line], unknown, nonSea)) woken |= PASS_ONE_SPARE_CELL;
    // Splitting a run shorter than the analysed kind records no slot, before
    // or after; a clued line with fewer ship cells is never scanned.
    const bool scanned = t.clue[line] >= UNCLUED_BASE || t.clue[line] >= slotKind;
    const int dx = lines == Lines::Rows ? 1 : 0;
    if (slotKind != 0 && scanned && runLengthThrough(state, x, y, dx, 1 - dx, slotKind) >= slotKind) {
        woken |= PASS_SLOTS;
    }
    return woken;
}

}  // namespace

unsigned passesWokenBySea(const PuzzleState& state, int x, int y)
{
    const int unknownAfter = state.unknownCells - 1;
    if (unknownAfter <= 0) return ALL_PASSES;
    // lineTables hands out writable tables; nothing here writes.
    PuzzleState& board = const_cast<PuzzleState&>(state);
    const int slotKind = largestSlotKind(state);
    unsigned woken = passesWokenInLine(board, Lines::Columns, x, y, slotKind) |
                     passesWokenInLine(board, Lines::Rows, x, y, slotKind);
    if (state.shipCellsLeft == unknownAfter) woken |= PASS_FILL_SATISFIED;
    // Middles and unshaped ship cells read their four neighbours; nothing
    // else reads whether a cell is undecided or sea.
    const auto& cells = state.cells;
    if (isShipPiece(cells[x][y - 1].piece) || isShipPiece(cells[x][y + 1].piece) ||
        isShipPiece(cells[x - 1][y].piece) || isShipPiece(cells[x + 1][y].piece)) {
        woken |= PASS_ORIENT_MIDDLES | PASS_SHAPES;
    }
    return woken;
}
