// Fleet slot analysis: counts the runs of non-sea cells in which the
// longest ships still unfound can lie, and marks the cells that every
// placement must cover when the runs are just enough.
#pragma once

#include <array>
#include <cstdint>

#include "model/puzzle_state.h"

inline constexpr int SLOT_COLUMN = 1;
inline constexpr int SLOT_ROW = 2;
inline constexpr int SLOT_DEPENDENT = 10;  // added to the direction

// A maximal run of non-sea cells in one line.
struct ShipSlot {
    std::int32_t length;
    std::int32_t lastX, lastY;  // the run's lowest (column) or rightmost (row) cell
    std::int32_t direction;     // SLOT_COLUMN or SLOT_ROW, + SLOT_DEPENDENT when dependent
};

// Room for every run any board can have: a run of two or more cells and the
// sea after it take three cells, so a 20-cell line holds at most 7 runs.
inline constexpr int MAX_SLOTS = 2 * MAX_BOARD_SIZE * ((MAX_BOARD_SIZE + 1) / 3);

struct SlotTable {
    std::array<ShipSlot, MAX_SLOTS> slots;
    int size = 0;
};

// The fleet index k (ships of k + 1 cells) of the longest kind of three or
// more cells that still has ships to find; 0 when there is none.
int largestSlotKind(const PuzzleState& state);

// Analyses the slots of that kind.
void analyseLargestSlots(PuzzleState& state);

// Analyses the ships of length k + 1, for k from 2 to 4.
void analyseSlots(PuzzleState& state, int k);
