#include "solver/sea_mark_effects.h"

#include "solver/bound_reads.h"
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

// Whether the mark lowers the bound of the line, unclued, to its undecided
// cells left.
bool lowersBound(const ConstLineTables& t, Lines lines, int line)
{
    const int unknownAfter = t.unknown[line] - 1;
    if (BoundReads* reads = activeBoundReads()) {
        reads->noteLowestBound(lines, line, lowestBoundKeepingAbove(t.remain[line], unknownAfter));
    }
    return remainAfterSea(t.remain[line], unknownAfter) != t.remain[line];
}

// The line passes the mark can wake through one of the two lines through
// the cell, whose counts change. A clued line's ship count stays as it
// was, so the pass that fills a satisfied line, which found none here
// before, finds none now; an unclued line's lowered bound still exceeds
// its undecided cells by a hundred, so that it is neither satisfied nor
// in need of every cell.
unsigned linePassesWoken(const ConstLineTables& t, int line)
{
    const int unknown = t.unknown[line] - 1;
    unsigned woken = 0;
    if (needsAllUndecided(remainAfterSea(t.remain[line], unknown), unknown)) woken |= PASS_FILL_EXACT;
    if (hasOneSpareCell(t.clue[line], unknown, t.nonSea[line] - 1)) woken |= PASS_ONE_SPARE_CELL;
    return woken;
}

// Whether the slots the analysis records in a line through the cell may
// change: a lowered bound changes what the line can hold, but splitting a
// run shorter than the analysed kind records no slot, before or after, and
// a clued line with fewer ship cells is never scanned.
bool mayChangeSlots(const PuzzleState& state, const ConstLineTables& t, Lines lines, int x, int y, int slotKind)
{
    const int line = lines == Lines::Columns ? x : y;
    const int dx = lines == Lines::Rows ? 1 : 0;
    const bool scannedLine = t.clue[line] >= UNCLUED_BASE || t.clue[line] >= slotKind;
    // The run first: when it decides, the bound is not read.
    return (scannedLine && runLengthThrough(state, x, y, dx, 1 - dx, slotKind) >= slotKind) || lowersBound(t, lines, line);
}

}  // namespace

unsigned passesWokenBySea(const PuzzleState& state, int x, int y, const SlotSummary& slots)
{
    const int unknownAfter = state.unknownCells - 1;
    if (unknownAfter <= 0) return ALL_PASSES;
    const ConstLineTables columns = lineTables(state, Lines::Columns);
    const ConstLineTables rows = lineTables(state, Lines::Rows);

    unsigned woken = linePassesWoken(columns, x) | linePassesWoken(rows, y);
    if (state.shipCellsLeft == unknownAfter) woken |= PASS_FILL_SATISFIED;
    const int slotKind = slots.kind();
    if (slotKind != 0 &&
        (mayChangeSlots(state, columns, Lines::Columns, x, y, slotKind) ||
         mayChangeSlots(state, rows, Lines::Rows, x, y, slotKind)) &&
        !slots.restsAfterSea(state, x, y)) {
        woken |= PASS_SLOTS;
    }
    // Middles and unshaped ship cells read their four neighbours; nothing
    // else reads whether a cell is undecided or sea. A middle also reads the
    // bounds of its lines when its four neighbours are undecided, to see if
    // one is below 2; two of those neighbours lie in each line, so a mark
    // beside none of them leaves each bound at 2 or more, as it was.
    const auto& cells = state.cells;
    if (isShipPiece(cells[x][y - 1].piece) || isShipPiece(cells[x][y + 1].piece) ||
        isShipPiece(cells[x - 1][y].piece) || isShipPiece(cells[x + 1][y].piece)) {
        woken |= PASS_ORIENT_MIDDLES | PASS_SHAPES;
    }
    return woken;
}

namespace {

// The rows of column x, as bits, that hold a ship piece; none outside the
// board.
std::uint32_t shipRowsOf(const PuzzleState& state, int x)
{
    if (x < 1 || x > state.boardWidth || !columnHasShipCells(state, x)) return 0;
    std::uint32_t rows = 0;
    for (int y = 1; y <= state.boardHeight; ++y) {
        if (isShipPiece(state.cells[x][y].piece)) rows |= 1U << y;
    }
    return rows;
}

}  // namespace

// A cell is left out only when none of the reasons passesWokenBySea has to
// wake a pass holds for it: neither of its lines wakes a line pass, the
// fill of the whole board is not near, no ship piece is beside it, and the
// slot analysis surely rests.
void SeaMarkScreen::build(const PuzzleState& state)
{
    slots_.build(state);
    const std::uint32_t boardRows = ((1U << (state.boardHeight + 1)) - 1) & ~1U;
    const int unknownAfter = state.unknownCells - 1;
    if (unknownAfter <= 0 || state.shipCellsLeft == unknownAfter) {
        mayWake_.fill(boardRows);
        return;
    }
    const ConstLineTables columns = lineTables(state, Lines::Columns);
    const ConstLineTables rows = lineTables(state, Lines::Rows);
    std::uint32_t wokenRows = 0;
    for (int y = 1; y <= state.boardHeight; ++y) {
        if (linePassesWoken(rows, y) != 0) wokenRows |= 1U << y;
    }
    const bool slotsRest = slots_.surelyRestsAfterAnySea();
    std::uint32_t shipsBefore = 0;
    std::uint32_t ships = shipRowsOf(state, 1);
    for (int x = 1; x <= state.boardWidth; ++x) {
        const std::uint32_t shipsAfter = shipRowsOf(state, x + 1);
        std::uint32_t mayWake = wokenRows | shipsBefore | shipsAfter | (ships << 1) | (ships >> 1);
        if (linePassesWoken(columns, x) != 0) mayWake = boardRows;
        for (int y = 1; y <= state.boardHeight && !slotsRest; ++y) {
            if (!slots_.surelyRestsAfterSea(x, y)) mayWake |= 1U << y;
        }
        mayWake_[x] = mayWake & boardRows;
        shipsBefore = ships;
        ships = shipsAfter;
    }
}
