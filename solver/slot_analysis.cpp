#include "solver/slot_analysis.h"

#include <cstdlib>

#include "solver/working_state.h"

namespace {

struct SlotCounts {
    SlotTable longSlots;   // runs that can take a ship of the analysed length
    SlotTable shortSlots;  // runs that can take one cell less, not more
    int independent = 0;
    int capacity = 0;
};

int lastAlong(const ShipSlot& slot) { return slot.direction % SLOT_DEPENDENT == SLOT_COLUMN ? slot.lastY : slot.lastX; }
int lineOf(const ShipSlot& slot) { return slot.direction % SLOT_DEPENDENT == SLOT_COLUMN ? slot.lastX : slot.lastY; }

// A run in the neighbouring line before this one, close enough that one
// ship cannot be placed in both independently.
bool hasCloseNeighbour(const SlotTable& table, int direction, int line, int last, int shipLength)
{
    for (int i = 0; i < table.size; ++i) {
        const ShipSlot& slot = table.slots[i];
        if (slot.direction == direction && lineOf(slot) == line - 1 && slot.length < 2 * shipLength &&
            std::abs(lastAlong(slot) - last) <= shipLength - 1) {
            return true;
        }
    }
    return false;
}

// `avail`: the ship cells the line can still hold in the run, its capacity
// less the ship cells outside the run.
void recordRun(SlotCounts& counts, Lines lines, int line, int cap, int avail, int first, int last, int k)
{
    const int shipLength = k + 1;
    const int length = last - first + 1;
    const int direction = lines == Lines::Columns ? SLOT_COLUMN : SLOT_ROW;
    ShipSlot slot{length, lines == Lines::Columns ? line : last, lines == Lines::Columns ? last : line, direction};
    if (avail >= shipLength) {
        if (length < 2 * shipLength && hasCloseNeighbour(counts.longSlots, direction, line, last, shipLength)) {
            slot.direction += SLOT_DEPENDENT;
        } else {
            ++counts.independent;
        }
        counts.longSlots.slots[counts.longSlots.size++] = slot;
        ++counts.capacity;
        if (cap >= 2 * shipLength && length >= 2 * shipLength + 1) ++counts.capacity;
        if (cap >= 3 * shipLength && length >= 3 * shipLength + 2) ++counts.capacity;
    } else if (avail == k) {
        counts.shortSlots.slots[counts.shortSlots.size++] = slot;
    }
}

// Whether the counts already rule out every conclusion of the analysis:
// enough independent slots, more capacity than ships, more slots than
// ships of both lengths. Scanning more lines only raises the counts.
bool nothingToConclude(const SlotCounts& counts, int need, int needShorter)
{
    return counts.independent >= need && counts.capacity > need &&
           counts.capacity + counts.shortSlots.size > need + needShorter;
}

// A run found in one scan of a line, recorded once the line's ship cells
// are all counted.
struct Run {
    int first, last, ships;
};

// The direction is a template argument so that the scan of the cells, the
// solver's busiest loop, indexes the table directly. Returns false, with
// the lines left unscanned, once nothingToConclude holds.
template <Lines lines>
bool collectSlots(PuzzleState& state, SlotCounts& counts, int k, int need, int needShorter)
{
    LineTables t = lineTables(state, lines);
    constexpr int MAX_RUNS = (MAX_BOARD_SIZE + 1) / 3;
    for (int line = 1; line <= t.count; ++line) {
        const bool clued = t.clue[line] < UNCLUED_BASE;
        if (clued && t.clue[line] < k) continue;
        std::array<Run, MAX_RUNS> runs;
        int runCount = 0;
        int lineShips = 0;
        int runStart = 0;  // 0: not in a run
        int runShips = 0;
        bool open = false;  // the run has an undecided or unshaped ship cell
        // The step past the board reads the border's sea and closes the last run.
        for (int along = 1; along <= t.length + 1; ++along) {
            const int piece = lines == Lines::Columns ? state.cells[line][along].piece : state.cells[along][line].piece;
            if (piece != PIECE_SEA) {
                if (runStart == 0) {
                    runStart = along;
                    runShips = 0;
                    open = false;
                }
                if (isShipPiece(piece)) {
                    ++runShips;
                    ++lineShips;
                }
                if (piece == PIECE_UNDECIDED || piece == PIECE_SHIP) open = true;
                continue;
            }
            if (runStart != 0 && along - runStart >= k && open) runs[runCount++] = Run{runStart, along - 1, runShips};
            runStart = 0;
        }
        const int cap = clued ? t.clue[line] : lineShips + t.remain[line] % UNCLUED_BASE;
        if (cap < k) continue;
        for (int i = 0; i < runCount; ++i) {
            const Run& run = runs[i];
            recordRun(counts, lines, line, cap, cap - (lineShips - run.ships), run.first, run.last, k);
        }
        if (nothingToConclude(counts, need, needShorter)) return false;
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

    if (need > counts.independent) {
        raiseContradiction(state);
        return;
    }
    if (counts.capacity == need) {
        // Every slot holds one such ship.
        for (int i = 0; i < counts.longSlots.size; ++i) {
            const ShipSlot& slot = counts.longSlots.slots[i];
            if (slot.length < 2 * shipLength) {
                markCommonCells(state, slot, shipLength);
            }
        }
        return;
    }
    const int slots = counts.capacity + counts.shortSlots.size;
    if (slots < need + needShorter) {
        raiseContradiction(state);
        return;
    }
    if (slots != need + needShorter) return;
    // Every slot of either table holds a ship of this length or one shorter.
    for (const SlotTable* table : {&counts.longSlots, &counts.shortSlots}) {
        for (int i = 0; i < table->size; ++i) {
            const ShipSlot& slot = table->slots[i];
            if (slot.length < 2 * k) markCommonCells(state, slot, k);
        }
    }
}
