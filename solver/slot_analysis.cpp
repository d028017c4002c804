#include "solver/slot_analysis.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "solver/bound_reads.h"
#include "solver/working_state.h"

namespace {

struct SlotCounts {
    SlotTable longSlots;   // runs that can take a ship of the analysed length
    SlotTable shortSlots;  // runs that can take one cell less, not more
    SlotTotals totals;     // shortSlots is the size of its table
};

int lastAlong(const ShipSlot& slot) { return slot.direction % SLOT_DEPENDENT == SLOT_COLUMN ? slot.lastY : slot.lastX; }
int lineOf(const ShipSlot& slot) { return slot.direction % SLOT_DEPENDENT == SLOT_COLUMN ? slot.lastX : slot.lastY; }

// Whether one ship cannot be placed independently in a slot and in an
// independent slot of the line before, ending at `beforeLast`.
bool closeToSlotBefore(int length, int last, int beforeLength, int beforeLast, int shipLength)
{
    return length < 2 * shipLength && beforeLength < 2 * shipLength && std::abs(beforeLast - last) <= shipLength - 1;
}

// A run of non-sea cells with an undecided or unshaped ship cell, long
// enough for the analysed kind less one cell.
struct Run {
    int first, last, ships;
};

// What one line offers the analysis of ships of k + 1 cells.
struct LineRuns {
    std::array<Run, MAX_LINE_SLOTS> runs;
    int count = 0;
    int cap = 0;        // ship cells the line can hold
    int lineShips = 0;  // ship cells it holds
};

// Scans a line, its pieces given by pieceAt(along). False when the
// analysis passes over the line: it can hold fewer than k ship cells.
template <typename PieceAt>
bool scanLine(PieceAt pieceAt, int length, int clue, int remain, int k, LineRuns& line)
{
    const bool clued = clue < UNCLUED_BASE;
    if (clued && clue < k) return false;
    int runStart = 0;  // 0: not in a run
    int runShips = 0;
    bool open = false;  // the run has an undecided or unshaped ship cell
    // The step past the board reads the border's sea and closes the last run.
    for (int along = 1; along <= length + 1; ++along) {
        const int piece = pieceAt(along);
        if (piece != PIECE_SEA) {
            if (runStart == 0) {
                runStart = along;
                runShips = 0;
                open = false;
            }
            if (isShipPiece(piece)) {
                ++runShips;
                ++line.lineShips;
            }
            if (piece == PIECE_UNDECIDED || piece == PIECE_SHIP) open = true;
            continue;
        }
        if (runStart != 0 && along - runStart >= k && open) line.runs[line.count++] = Run{runStart, along - 1, runShips};
        runStart = 0;
    }
    line.cap = clued ? clue : line.lineShips + remain % UNCLUED_BASE;
    return line.cap >= k;
}

// How a run counts: a long slot can take a ship of the analysed length
// (capacity: how many), a short one a ship one cell shorter, not more.
// Ships of n cells each take n + 1 cells of a run but the last: a long run
// takes more than three ships when the line can take three, and more ships
// when some are one cell shorter (eight cells hold a ship of four and one
// of three), the shorterRoom beyond its capacity. These two counts go by
// the run's length alone, so that a line's bound changes no more of the
// counts than it did.
struct RunKind {
    bool longSlot = false;
    bool shortSlot = false;
    std::int8_t capacity = 0;  // small: the kind of every run of every scan is returned in a register
    std::int8_t shorterRoom = 0;
};

// (runLength + 1) / (shipLength + 1), looked up: the analysis asks it for
// every long run of every scan, and a division is slow.
constexpr auto SHIPS_THAT_FIT = [] {
    std::array<std::array<std::int8_t, MAX_SHIP_LENGTH + 1>, MAX_BOARD_SIZE + 1> table{};
    for (int runLength = 0; runLength <= MAX_BOARD_SIZE; ++runLength) {
        for (int shipLength = 1; shipLength <= MAX_SHIP_LENGTH; ++shipLength) {
            table[std::size_t(runLength)][std::size_t(shipLength)] = std::int8_t((runLength + 1) / (shipLength + 1));
        }
    }
    return table;
}();

int shipsThatFit(int runLength, int shipLength) { return SHIPS_THAT_FIT[std::size_t(runLength)][std::size_t(shipLength)]; }

RunKind kindOf(const LineRuns& line, const Run& run, int k)
{
    const int shipLength = k + 1;
    const int length = run.last - run.first + 1;
    // The ship cells the line can still hold in the run: its capacity less
    // the ship cells outside the run.
    const int avail = line.cap - (line.lineShips - run.ships);
    RunKind kind;
    if (avail >= shipLength) {
        kind.longSlot = true;
        int capacity = 1;
        if (line.cap >= 2 * shipLength && length >= 2 * shipLength + 1) ++capacity;
        if (line.cap >= 3 * shipLength && length >= 3 * shipLength + 2) capacity = std::max(3, shipsThatFit(length, shipLength));
        kind.capacity = std::int8_t(capacity);
        kind.shorterRoom = std::int8_t(std::max(0, shipsThatFit(length, k) - capacity));
    } else if (avail == k) {
        kind.shortSlot = true;
    }
    return kind;
}

// The lowest bound the scanned unclued line could have had in place of the
// one it was scanned with (its cap less its ship cells) and give the same
// slots: every long slot still long with as many ships (its room for
// shorter ones goes by its length), every short slot still short (only at
// that very cap). A line passed over for its low cap
// counts as one whose runs take no ship.
int lowestBoundForSameSlots(const LineRuns& line, bool scanned, int k)
{
    if (!scanned) return 0;  // a lower bound passes over the line as well
    const int shipLength = k + 1;
    int lowestCap = 0;
    for (int i = 0; i < line.count; ++i) {
        const Run& run = line.runs[i];
        const RunKind kind = kindOf(line, run, k);
        if (kind.longSlot) {
            lowestCap = std::max(lowestCap, shipLength + line.lineShips - run.ships);
            if (kind.capacity >= 2) lowestCap = std::max(lowestCap, std::min(int(kind.capacity), 3) * shipLength);
        } else if (kind.shortSlot) {
            lowestCap = line.cap;
        }
    }
    return lowestCap - line.lineShips;
}

// Scans the line and notes the read of its bound when it has no number.
template <Lines lines, typename PieceAt>
bool scanLineNotingBound(PieceAt pieceAt, const ConstLineTables& t, int line, int remain, int k, LineRuns& runs)
{
    const bool scanned = scanLine(pieceAt, t.length, t.clue[line], remain, k, runs);
    if (BoundReads* reads = activeBoundReads(); reads != nullptr && t.clue[line] >= UNCLUED_BASE) {
        reads->noteLowestBound(lines, line, lowestBoundForSameSlots(runs, scanned, k));
    }
    return scanned;
}

template <Lines lines>
bool scanLineOf(const PuzzleState& state, int line, int k, LineRuns& runs)
{
    const ConstLineTables t = lineTables(state, lines);
    const auto& cells = state.cells;
    const auto pieceAt = [&](int along) { return lines == Lines::Columns ? cells[line][along].piece : cells[along][line].piece; };
    return scanLineNotingBound<lines>(pieceAt, t, line, t.remain[line], k, runs);
}

// Whether the counts already rule out every conclusion of the analysis:
// enough independent slots, more capacity than ships, more slots than
// ships of both lengths. Scanning more lines only raises the counts.
bool nothingToConclude(const SlotTotals& totals, int need, int needShorter)
{
    return totals.independent >= need && totals.capacity > need &&
           totals.capacity + totals.shortSlots + totals.shorterRoom > need + needShorter;
}

// Sets the independence of each long slot of a line against the slots of
// the line before, the line's independent count and its free slots.
void flagIndependence(LineSlots& line, const LineSlots& before, int shipLength)
{
    line.totals.independent = 0;
    line.free = 0;
    for (int i = 0; i < line.count; ++i) {
        LineSlots::Slot& slot = line.entries[i];
        slot.independent = true;
        bool free = true;
        for (int j = 0; j < before.count && slot.independent; ++j) {
            const LineSlots::Slot& other = before.entries[j];
            if (closeToSlotBefore(slot.length, slot.last, other.length, other.last, shipLength)) {
                free = false;
                if (other.independent) slot.independent = false;
            }
        }
        if (slot.independent) line.totals.independent += slot.capacity;
        if (free) line.free += slot.capacity;
    }
}

// The slots of a scanned line, their independence against the line before.
LineSlots lineSlotsOf(const LineRuns& runs, bool scanned, const LineSlots& before, int k)
{
    LineSlots line;
    if (!scanned) return line;
    for (int i = 0; i < runs.count; ++i) {
        const Run& run = runs.runs[i];
        const RunKind kind = kindOf(runs, run, k);
        if (kind.longSlot) {
            line.entries[line.count++] = {std::int8_t(run.last - run.first + 1), std::int8_t(run.last),
                                          kind.capacity, true};
            line.totals.capacity += kind.capacity;
            line.totals.shorterRoom += kind.shorterRoom;
        } else if (kind.shortSlot) {
            ++line.totals.shortSlots;
        }
    }
    flagIndependence(line, before, k + 1);
    return line;
}

// Two versions of one line's slots.
bool sameIndependence(const LineSlots& a, const LineSlots& b)
{
    for (int i = 0; i < a.count; ++i) {
        if (a.entries[i].independent != b.entries[i].independent) return false;
    }
    return true;
}

void addTotals(SlotTotals& sum, const SlotTotals& part, int sign)
{
    sum.independent += sign * part.independent;
    sum.capacity += sign * part.capacity;
    sum.shortSlots += sign * part.shortSlots;
    sum.shorterRoom += sign * part.shorterRoom;
}

// The direction is a template argument so that the scan of the cells, the
// solver's busiest loop, indexes the table directly. Returns false, with
// the lines left unscanned, once nothingToConclude holds.
template <Lines lines>
bool collectSlots(PuzzleState& state, SlotCounts& counts, int k, int need, int needShorter)
{
    const int count = lines == Lines::Columns ? state.boardWidth : state.boardHeight;
    const int direction = lines == Lines::Columns ? SLOT_COLUMN : SLOT_ROW;
    LineSlots before;  // of the line before; none before the first
    for (int line = 1; line <= count; ++line) {
        LineRuns runs;
        const bool scanned = scanLineOf<lines>(state, line, k, runs);
        const LineSlots slots = lineSlotsOf(runs, scanned, before, k);
        before = slots;
        if (!scanned) continue;
        int longSlot = 0;  // the long slots come in the order of the runs
        for (int i = 0; i < runs.count; ++i) {
            const Run& run = runs.runs[i];
            const RunKind kind = kindOf(runs, run, k);
            ShipSlot slot{run.last - run.first + 1, lines == Lines::Columns ? line : run.last,
                          lines == Lines::Columns ? run.last : line, direction};
            if (kind.longSlot) {
                if (!slots.entries[longSlot++].independent) slot.direction += SLOT_DEPENDENT;
                counts.longSlots.entries[counts.longSlots.size++] = slot;
            } else if (kind.shortSlot) {
                counts.shortSlots.entries[counts.shortSlots.size++] = slot;
            }
        }
        addTotals(counts.totals, slots.totals, 1);
        if (nothingToConclude(counts.totals, need, needShorter)) return false;
    }
    return true;
}

// Marks the cells that every placement of a ship of `shipLength` inside
// the slot covers (the overlap of its first and last placement), and the
// undecided cells beside them sea.
void markCommonCells(PuzzleState& state, const ShipSlot& slot, int shipLength)
{
    const bool column = slot.direction % SLOT_DEPENDENT == SLOT_COLUMN;
    const int line = lineOf(slot);
    const int last = lastAlong(slot);
    const int acrossX = column ? 1 : 0;
    const int acrossY = 1 - acrossX;
    for (int along = last - shipLength + 1; along <= last - slot.length + shipLength; ++along) {
        const int x = column ? line : along;
        const int y = column ? along : line;
        if (state.cells[x][y].piece == PIECE_UNDECIDED) markShip(state, x, y);
        if (state.cells[x - acrossX][y - acrossY].piece == PIECE_UNDECIDED) markSea(state, x - acrossX, y - acrossY);
        if (state.cells[x + acrossX][y + acrossY].piece == PIECE_UNDECIDED) markSea(state, x + acrossX, y + acrossY);
    }
}

const LineSlots NO_SLOTS{};

// The lines of one direction summarised, and their totals. The lines
// marked in `alike` (bits 1 << line) read as in the board that `base`
// summarises (with `baseTotals`), the same cells along them and the same
// value, so their slots are those of `base`; their independence is set
// again only when the line before came out otherwise.
template <Lines lines>
SlotTotals summariseLines(const PuzzleState& state, int k, std::array<LineSlots, TABLE_SIZE>& summary,
                          const std::array<LineSlots, TABLE_SIZE>& base, const SlotTotals& baseTotals,
                          std::uint32_t alike)
{
    const int count = lines == Lines::Columns ? state.boardWidth : state.boardHeight;
    const std::uint32_t changed = lineBits(count) & ~alike;
    SlotTotals sum;
    const auto scanInto = [&](int line) {
        LineRuns runs;
        const bool scanned = scanLineOf<lines>(state, line, k, runs);
        summary[line] = lineSlotsOf(runs, scanned, line > 1 ? summary[line - 1] : NO_SLOTS, k);
    };
    if (changed == lineBits(count)) {  // nothing taken from `base`
        for (int line = 1; line <= count; ++line) {
            scanInto(line);
            addTotals(sum, summary[line].totals, 1);
        }
        return sum;
    }
    summary = base;
    sum = baseTotals;
    for (std::uint32_t rest = changed; rest != 0; rest &= rest - 1) {
        const int line = std::countr_zero(rest);
        addTotals(sum, summary[line].totals, -1);
        scanInto(line);
        addTotals(sum, summary[line].totals, 1);
        for (int next = line + 1; next <= count && (alike >> next & 1U) != 0; ++next) {
            LineSlots& slots = summary[next];
            flagIndependence(slots, summary[next - 1], k + 1);
            sum.independent += slots.totals.independent - base[next].totals.independent;
            if (sameIndependence(slots, base[next])) break;  // the lines after it come out as in `base`
        }
    }
    return sum;
}

// Brings the totals to the board with position `seaAlong` of line `line`
// marked sea: the line's own slots, with the bound the mark leaves it, and
// the independence of the slots of the lines after it, as far as it
// changes.
template <Lines lines>
void countSeaInLine(const PuzzleState& state, int line, int seaAlong, int k,
                    const std::array<LineSlots, TABLE_SIZE>& summary, SlotTotals& totals)
{
    const ConstLineTables t = lineTables(state, lines);
    const auto& cells = state.cells;
    const auto pieceAt = [&](int along) {
        if (along == seaAlong) return PIECE_SEA;
        return lines == Lines::Columns ? cells[line][along].piece : cells[along][line].piece;
    };
    LineRuns runs;
    const int remain = remainAfterSea(t.remain[line], t.unknown[line] - 1);
    const bool scanned = scanLineNotingBound<lines>(pieceAt, t, line, remain, k, runs);
    std::array<LineSlots, 2> changed;  // this line, then each line after it in turn
    changed[0] = lineSlotsOf(runs, scanned, line > 1 ? summary[line - 1] : NO_SLOTS, k);
    addTotals(totals, summary[line].totals, -1);
    addTotals(totals, changed[0].totals, 1);
    for (int next = line + 1, current = 0; next <= t.count; ++next, current = 1 - current) {
        LineSlots& reflagged = changed[1 - current];
        reflagged = summary[next];
        flagIndependence(reflagged, changed[current], k + 1);
        if (sameIndependence(reflagged, summary[next])) break;  // the lines after it see what they saw before
        totals.independent += reflagged.totals.independent - summary[next].totals.independent;
    }
}

}  // namespace

int largestSlotKind(const PuzzleState& state)
{
    for (int k = 4; k >= 2; --k) {
        if (state.fleet[k].remaining > 0) return k;
    }
    return 0;
}

void analyseLargestSlots(PuzzleState& state)
{
    if (const int k = largestSlotKind(state); k != 0) analyseSlots(state, k);
}

void analyseSlots(PuzzleState& state, int k)
{
    const int shipLength = k + 1;
    const int need = state.fleet[k].remaining;
    const int needShorter = state.fleet[k - 1].remaining;
    SlotCounts counts;
    if (!collectSlots<Lines::Columns>(state, counts, k, need, needShorter) ||
        !collectSlots<Lines::Rows>(state, counts, k, need, needShorter)) {
        return;
    }

    if (need > counts.totals.independent) {
        raiseContradiction(state, {ContradictionKind::NoRoom, Lines::Columns, 0, {}, need, 0, shipLength});
        return;
    }
    if (counts.totals.capacity == need) {
        // Every slot holds one such ship.
        for (int i = 0; i < counts.longSlots.size; ++i) {
            const ShipSlot& slot = counts.longSlots.entries[i];
            if (slot.length < 2 * shipLength) {
                markCommonCells(state, slot, shipLength);
            }
        }
        return;
    }
    const int slots = counts.totals.capacity + counts.totals.shortSlots + counts.totals.shorterRoom;
    if (slots < need + needShorter) {
        raiseContradiction(state, {ContradictionKind::NoRoom, Lines::Columns, 0, {}, need + needShorter, 0, shipLength - 1});
        return;
    }
    if (slots != need + needShorter) return;
    // Every slot of either table takes as many ships of this length or one
    // shorter as it can: one, in a slot shorter than two of them.
    for (const SlotTable* table : {&counts.longSlots, &counts.shortSlots}) {
        for (int i = 0; i < table->size; ++i) {
            const ShipSlot& slot = table->entries[i];
            if (slot.length < 2 * k) markCommonCells(state, slot, k);
        }
    }
}

void SlotSummary::build(const PuzzleState& state) { summarise(state, *this, AlikeLines{}); }

void SlotSummary::buildAlike(const PuzzleState& state, const SlotSummary& base, AlikeLines alike)
{
    summarise(state, base, largestSlotKind(state) == base.kind_ ? alike : AlikeLines{});
}

void SlotSummary::summarise(const PuzzleState& state, const SlotSummary& base, AlikeLines alike)
{
    kind_ = largestSlotKind(state);
    totals_ = SlotTotals{};
    if (kind_ == 0) return;
    columnTotals_ = summariseLines<Lines::Columns>(state, kind_, columns_, base.columns_, base.columnTotals_, alike.columns);
    rowTotals_ = summariseLines<Lines::Rows>(state, kind_, rows_, base.rows_, base.rowTotals_, alike.rows);
    addTotals(totals_, columnTotals_, 1);
    addTotals(totals_, rowTotals_, 1);
    need_ = state.fleet[kind_].remaining;
    needShorter_ = state.fleet[kind_ - 1].remaining;
    summariseLosses(columns_, state.boardWidth, columnLoss_, mostColumnLoss_);
    summariseLosses(rows_, state.boardHeight, rowLoss_, mostRowLoss_);
}

SlotTotals SlotSummary::totalsAfterSea(const PuzzleState& state, int x, int y) const
{
    SlotTotals totals = totals_;
    if (kind_ == 0) return totals;
    countSeaInLine<Lines::Columns>(state, x, y, kind_, columns_, totals);
    countSeaInLine<Lines::Rows>(state, y, x, kind_, rows_, totals);
    return totals;
}

// The most the totals can lose when a cell of a line becomes sea, for each
// line of one direction: all the line's own slots, and the independent
// slots of the next line and of every later line but those free of the
// line before them (one sea cell changes the slots of no other line of its
// direction, so these keep their independence). Also the most over all
// the lines.
void SlotSummary::summariseLosses(const std::array<LineSlots, TABLE_SIZE>& summary, int count,
                                  std::array<Loss, TABLE_SIZE>& loss, Loss& most)
{
    // Kept in locals: the stores into `loss` would otherwise be read back.
    Loss highest;
    int nextIndependent = 0, nextFree = 0;  // of the line after; none after the last
    int unsureLater = 0;  // independent slots, not free, of the lines two and more after
    for (int line = count; line >= 1; --line) {
        const SlotTotals& own = summary[line].totals;
        const Loss lineLoss{own.independent + nextIndependent + unsureLater, own.capacity,
                            own.capacity + own.shortSlots + own.shorterRoom};
        loss[line] = lineLoss;
        highest.independent = std::max(highest.independent, lineLoss.independent);
        highest.capacity = std::max(highest.capacity, lineLoss.capacity);
        highest.capacityWithShort = std::max(highest.capacityWithShort, lineLoss.capacityWithShort);
        unsureLater += nextIndependent - nextFree;
        nextIndependent = own.independent;
        nextFree = summary[line].free;
    }
    most = highest;
}

// The analysis only ever concludes from totals too small, so the least
// totals a mark can leave decide for it.
bool SlotSummary::restsWithLosses(const Loss& columnLoss, const Loss& rowLoss) const
{
    const int independent = totals_.independent - columnLoss.independent - rowLoss.independent;
    const int capacity = totals_.capacity - columnLoss.capacity - rowLoss.capacity;
    const int withShort = totals_.capacity + totals_.shortSlots + totals_.shorterRoom - columnLoss.capacityWithShort -
                          rowLoss.capacityWithShort;
    return nothingToConclude(SlotTotals{independent, capacity, withShort - capacity, 0}, need_, needShorter_);
}

bool SlotSummary::surelyRestsAfterSea(int x, int y) const
{
    return kind_ == 0 || restsWithLosses(columnLoss_[x], rowLoss_[y]);
}

bool SlotSummary::surelyRestsAfterAnySea() const
{
    return kind_ == 0 || restsWithLosses(mostColumnLoss_, mostRowLoss_);
}

bool SlotSummary::restsAfterSea(const PuzzleState& state, int x, int y) const
{
    if (kind_ == 0) return true;
    // With the whole board counted, the analysis stops early or finds
    // nothing to conclude: either way it does nothing.
    return nothingToConclude(totalsAfterSea(state, x, y), state.fleet[kind_].remaining,
                             state.fleet[kind_ - 1].remaining);
}
