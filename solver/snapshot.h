// Whole-state snapshots of the solver's working state: a trial is undone by
// restoring the snapshot taken before it.
#pragma once

#include <array>
#include <cstdint>

#include "model/puzzle_state.h"

// A plain copy of everything a trial can change; solveStatus, progressMade,
// maxShipLength, totalShipCells and the alternative cell are left out, so a
// restore does not undo them.
struct SolverSnapshot {
    std::int32_t uncluedColShips, uncluedRowShips;
    LineTable rowNonSea, colNonSea, rowUnknown, colUnknown, rowRemain, colRemain;
    CellTable cells;
    std::array<FleetEntry, FLEET_KINDS> fleet;
    std::int16_t unknownCells, shipCellsLeft;
};

void saveSnapshot(const PuzzleState& state, SolverSnapshot& snapshot);
void restoreSnapshot(PuzzleState& state, const SolverSnapshot& snapshot);
// The same for a state whose cells differ from the snapshot's only in the
// columns `columns` (bits, 1 << x): only those columns are copied.
void restoreSnapshotColumns(PuzzleState& state, const SolverSnapshot& snapshot, std::uint32_t columns);

// Whether the state holds the snapshot's board and every count of it but
// the line values, which the caller compares as it needs.
bool sameButLineValues(const SolverSnapshot& snapshot, const PuzzleState& state);

// Lines of a board that read as in a snapshot: the same cells along them
// and the same value (so the same counts), as bits (1 << line).
struct AlikeLines {
    std::uint32_t columns = 0, rows = 0;
};

// The rows of column x, as bits (1 << y), that hold a ship piece.
std::uint32_t shipRowsOf(const PuzzleState& state, int x);
// By column, the rows whose cell holds a ship piece.
using ShipRows = std::array<std::uint32_t, TABLE_SIZE>;
ShipRows shipRowsOf(const PuzzleState& state);

// The lines alike in a state that the primitives reached from the
// snapshot's board, whose ship pieces `snapshotShips` gives. The primitives
// only decide undecided cells, each taking one from the undecided counts of
// its lines, and shape unshaped ship cells: a line with as many undecided
// cells and the same ship pieces has the same cells.
AlikeLines linesAlike(const PuzzleState& state, const SolverSnapshot& snapshot, const ShipRows& snapshotShips);
// The bits of lines 1 to `count`.
inline std::uint32_t lineBits(int count) { return ((1U << (count + 1)) - 1) & ~1U; }
// Every line of the board but column x and row y.
AlikeLines allLinesBut(const PuzzleState& state, int x, int y);
