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

// Whether the state holds the snapshot's board and every count of it but
// the line values, which the caller compares as it needs.
bool sameButLineValues(const SolverSnapshot& snapshot, const PuzzleState& state);
