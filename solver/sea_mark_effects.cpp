#include "solver/sea_mark_effects.h"

#include <optional>

#include "solver/bound_reads.h"
#include "solver/line_deductions.h"
#include "solver/shape_inference.h"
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
bool lowersBound(const ConstLineTables& t, int line)
{
    return remainAfterSea(t.remain[line], t.unknown[line] - 1) != t.remain[line];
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

// Whether the slots the analysis records in the line through the cell may
// change, its bound aside: splitting a run shorter than the analysed kind
// records no slot, before or after, and a clued line with fewer ship cells
// is never scanned.
bool runMayChangeSlots(const PuzzleState& state, const ConstLineTables& t, Lines lines, int x, int y, int slotKind)
{
    const int line = lines == Lines::Columns ? x : y;
    if (t.clue[line] < UNCLUED_BASE && t.clue[line] < slotKind) return false;
    const int dx = lines == Lines::Rows ? 1 : 0;
    return runLengthThrough(state, x, y, dx, 1 - dx, slotKind) >= slotKind;
}

// Whether the slot analysis may act after the mark: the slots of one of the
// cell's lines may change (a lowered bound changes what a line can hold)
// and the summary's count of the mark leaves the analysis something to
// conclude. When only the lowered bounds say the slots may change, the
// answer rests on them: their reads are noted.
bool slotsWoken(const PuzzleState& state, const ConstLineTables& columns, const ConstLineTables& rows, int x, int y,
                const SlotSummary& slots)
{
    const int kind = slots.kind();
    if (kind == 0) return false;
    const bool runs = runMayChangeSlots(state, columns, Lines::Columns, x, y, kind) ||
                      runMayChangeSlots(state, rows, Lines::Rows, x, y, kind);
    if (!runs && !lowersBound(columns, x) && !lowersBound(rows, y)) return false;
    if (slots.restsAfterSea(state, x, y)) return false;
    if (BoundReads* reads = activeBoundReads(); reads != nullptr && !runs) {
        reads->noteLowestBound(Lines::Columns, x, lowestBoundKeepingAbove(columns.remain[x], columns.unknown[x] - 1));
        reads->noteLowestBound(Lines::Rows, y, lowestBoundKeepingAbove(rows.remain[y], rows.unknown[y] - 1));
    }
    return true;
}

// passesWokenBySea; `shown` keeps what the board's pieces show once
// `countShown()` counted it.
template <typename CountShown>
unsigned wokenBySea(const PuzzleState& state, int x, int y, const SlotSummary& slots,
                    std::optional<ShipsShown>& shown, CountShown countShown)
{
    const int unknownAfter = state.unknownCells - 1;
    if (unknownAfter <= 0) return ALL_PASSES;
    const ConstLineTables columns = lineTables(state, Lines::Columns);
    const ConstLineTables rows = lineTables(state, Lines::Rows);

    unsigned woken = linePassesWoken(columns, x) | linePassesWoken(rows, y);
    if (state.shipCellsLeft == unknownAfter) woken |= PASS_FILL_SATISFIED;
    // Besides the slot analysis, only the passes on middles and unshaped
    // ship cells read whether a cell is undecided or sea. A middle is
    // oriented by its four neighbours, and by the bounds of its lines when
    // all four are undecided, to see if one is below 2; two of those
    // neighbours lie in each line, so a mark beside none of them leaves each
    // bound at 2 or more, as it was. The shape pass is asked itself.
    const int besides[] = {state.cells[x][y - 1].piece, state.cells[x][y + 1].piece, state.cells[x - 1][y].piece,
                           state.cells[x + 1][y].piece};
    bool besideShapesRead = false;
    for (const int beside : besides) {
        if (beside == PIECE_MIDDLE) woken |= PASS_ORIENT_MIDDLES;
        if (beside == PIECE_MIDDLE || beside == PIECE_SHIP) besideShapesRead = true;
    }
    if (besideShapesRead) {
        if (!shown) shown = countShown();
        if (!shapesRestAfterSea(state, x, y, *shown)) woken |= PASS_SHAPES;
    }
    // The quick test of the slot summary first. A mark that wakes some pass
    // is propagated anyway: there the slot analysis may as well run as be
    // counted for, since where it rests it does nothing.
    if (!slots.surelyRestsAfterSea(x, y) && (woken != 0 || slotsWoken(state, columns, rows, x, y, slots))) {
        woken |= PASS_SLOTS;
    }
    return woken;
}

}  // namespace

unsigned passesWokenBySea(const PuzzleState& state, int x, int y, const SlotSummary& slots)
{
    std::optional<ShipsShown> shown;
    return wokenBySea(state, x, y, slots, shown, [&] { return countShipsShown(state); });
}

unsigned SeaMarkScreen::passesWokenAsked(const PuzzleState& state, int x, int y) const
{
    return wokenBySea(state, x, y, slots_, shown_, [&] {
        return shipRowsKnown_ ? countShipsShown(state, shipRows_) : countShipsShown(state);
    });
}

void SeaMarkScreen::build(const PuzzleState& state)
{
    slots_.build(state);
    screenCells(state, *this, AlikeLines{});
}

void SeaMarkScreen::buildAlike(const PuzzleState& state, const SeaMarkScreen& base, AlikeLines alike)
{
    slots_.buildAlike(state, base.slots_, alike);
    screenCells(state, base, alike);
}

// A cell is left out only when none of the reasons passesWokenBySea has to
// wake a pass holds for it: neither of its lines wakes a line pass, the
// fill of the whole board is not near, no ship piece is beside it, and the
// slot analysis surely rests. What a line wakes and where its ship pieces
// are is taken from `base` for the lines in `alike`.
void SeaMarkScreen::screenCells(const PuzzleState& state, const SeaMarkScreen& base, AlikeLines alike)
{
    shown_.reset();
    const std::uint32_t boardRows = ((1U << (state.boardHeight + 1)) - 1) & ~1U;
    const int unknownAfter = state.unknownCells - 1;
    if (unknownAfter <= 0 || state.shipCellsLeft == unknownAfter) {
        mayWake_.fill(boardRows);
        shipRowsKnown_ = false;
        return;
    }
    shipRowsKnown_ = alike.columns == 0 || base.shipRowsKnown_;
    const ConstLineTables columns = lineTables(state, Lines::Columns);
    const ConstLineTables rows = lineTables(state, Lines::Rows);
    std::uint32_t wokenRows = base.wokenRows_ & alike.rows;
    for (int y = 1; y <= state.boardHeight; ++y) {
        if ((alike.rows >> y & 1U) == 0 && linePassesWoken(rows, y) != 0) wokenRows |= 1U << y;
    }
    wokenRows_ = wokenRows;
    for (int x = 1; x <= state.boardWidth; ++x) {
        const bool same = (alike.columns >> x & 1U) != 0;
        shipRows_[x] = same ? base.shipRows_[x] : shipRowsOf(state, x);
        wokenColumns_[x] = same ? base.wokenColumns_[x] : linePassesWoken(columns, x) != 0;
    }
    const bool slotsRest = slots_.surelyRestsAfterAnySea();
    for (int x = 1; x <= state.boardWidth; ++x) {
        const std::uint32_t ships = shipRows_[x];
        std::uint32_t mayWake = wokenRows | shipRows_[x - 1] | shipRows_[x + 1] | (ships << 1) | (ships >> 1);
        if (wokenColumns_[x]) mayWake = boardRows;
        for (int y = 1; y <= state.boardHeight && !slotsRest; ++y) {
            if (!slots_.surelyRestsAfterSea(x, y)) mayWake |= 1U << y;
        }
        mayWake_[x] = mayWake & boardRows;
    }
}
