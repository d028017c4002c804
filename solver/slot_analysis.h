// Fleet slot analysis: counts the runs of non-sea cells in which the
// longest ships still unfound can lie, and marks the cells that every
// placement must cover when the runs are just enough.
#pragma once

#include <array>
#include <cstdint>

#include "model/puzzle_state.h"
#include "solver/snapshot.h"

inline constexpr int SLOT_COLUMN = 1;
inline constexpr int SLOT_ROW = 2;
inline constexpr int SLOT_DEPENDENT = 10;  // added to the direction

// A maximal run of non-sea cells in one line.
struct ShipSlot {
    std::int32_t length;
    std::int32_t lastX, lastY;  // the run's lowest (column) or rightmost (row) cell
    std::int32_t direction;     // SLOT_COLUMN or SLOT_ROW, + SLOT_DEPENDENT when dependent
};

// A slot is a run of two or more cells; with the sea after it, it takes
// three cells, so a 20-cell line holds at most 7 slots.
inline constexpr int MAX_LINE_SLOTS = (MAX_BOARD_SIZE + 1) / 3;
// Room for every slot any board can have.
inline constexpr int MAX_SLOTS = 2 * MAX_BOARD_SIZE * MAX_LINE_SLOTS;

struct SlotTable {
    std::array<ShipSlot, MAX_SLOTS> entries;
    int size = 0;
};

// The fleet index k (ships of k + 1 cells) of the longest kind of three or
// more cells that still has ships to find; 0 when there is none.
int largestSlotKind(const PuzzleState& state);

// Analyses the slots of that kind.
void analyseLargestSlots(PuzzleState& state);

// Analyses the ships of length k + 1, for k from 2 to 4.
void analyseSlots(PuzzleState& state, int k);

// The counts the analysis draws from a whole board, scanned to the end.
struct SlotTotals {
    int independent = 0;  // ships of the analysed length the long slots that share none with a slot of the line before can take
    int capacity = 0;     // ships of the analysed length the long slots can take
    int shortSlots = 0;   // slots that can take one cell less, not more
    int shorterRoom = 0;  // ships one cell shorter the long slots can take beyond their capacity
    bool operator==(const SlotTotals&) const = default;
};

// The long slots of one line (where each ends, its length, whether it is
// independent) and the line's share of the totals.
struct LineSlots {
    struct Slot {
        std::int8_t length, last;
        std::int8_t capacity;  // ships of the analysed length
        bool independent;
    };
    std::array<Slot, MAX_LINE_SLOTS> entries;
    int count = 0;
    SlotTotals totals;
    int free = 0;  // ships the long slots that no slot of the line before can share a ship with can take
};

// The slots a stable board offers the analysis of its longest kind, kept
// line by line, so that what one more sea cell changes is counted without
// scanning the board again.
class SlotSummary {
public:
    void build(const PuzzleState& state);
    // The same as build, on a board whose lines in `alike` read as in the
    // board summarised in `base`: those are not scanned again.
    void buildAlike(const PuzzleState& state, const SlotSummary& base, AlikeLines alike);
    const SlotTotals& totals() const { return totals_; }
    int kind() const { return kind_; }  // the analysed kind, as largestSlotKind

    // The totals of the board with its undecided cell (x, y) marked sea; the
    // board must be the one built from.
    SlotTotals totalsAfterSea(const PuzzleState& state, int x, int y) const;

    // Whether the analysis would do nothing, mark nothing and find no
    // contradiction, on the board with its undecided cell (x, y) marked
    // sea; the same board.
    bool restsAfterSea(const PuzzleState& state, int x, int y) const;

    // A quick test that implies restsAfterSea, from the most the totals can
    // lose by a sea mark in column x and in row y; no cell is read.
    bool surelyRestsAfterSea(int x, int y) const;
    // Whether surelyRestsAfterSea holds for every cell.
    bool surelyRestsAfterAnySea() const;

private:
    void summarise(const PuzzleState& state, const SlotSummary& base, AlikeLines alike);

    // What the totals can lose: independent slots, capacity, and capacity
    // and short slots together.
    struct Loss {
        int independent = 0, capacity = 0, capacityWithShort = 0;
    };
    static void summariseLosses(const std::array<LineSlots, TABLE_SIZE>& summary, int count, std::array<Loss, TABLE_SIZE>& loss,
                                Loss& most);
    bool restsWithLosses(const Loss& columnLoss, const Loss& rowLoss) const;
    int kind_ = 0;  // the analysed kind; 0 when there is none
    int need_ = 0, needShorter_ = 0;  // ships of the analysed kind, and of the next shorter, to find
    std::array<LineSlots, TABLE_SIZE> columns_, rows_;
    SlotTotals totals_;
    SlotTotals columnTotals_, rowTotals_;  // its two parts
    // The most the totals can lose when a cell of the line becomes sea, by
    // line, and the most over the lines of each direction.
    std::array<Loss, TABLE_SIZE> columnLoss_, rowLoss_;
    Loss mostColumnLoss_, mostRowLoss_;
};
