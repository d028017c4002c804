#include "solver/snapshot.h"

#include <cstring>

namespace {

// Only the board and its border ring are ever written during a solve; the
// rest of the table is never read. The table is stored column by column, so
// one copy up to the border cell (width + 1, height + 1) takes all of them.
int cellsUpToBorder(int width, int height) { return (width + 1) * TABLE_SIZE + height + 2; }

void copyBoard(const CellTable& from, CellTable& to, int width, int height)
{
    static_assert(sizeof(CellTable) == TABLE_SIZE * TABLE_SIZE * sizeof(Cell));
    std::memcpy(to.data(), from.data(), std::size_t(cellsUpToBorder(width, height)) * sizeof(Cell));
}

// The working state a snapshot holds, copied from one side to the other;
// the snapshot and the puzzle name these fields alike.
template <typename From, typename To>
void copyWorkingState(const From& from, To& to, int width, int height)
{
    to.uncluedColShips = from.uncluedColShips;
    to.uncluedRowShips = from.uncluedRowShips;
    to.rowNonSea = from.rowNonSea;
    to.colNonSea = from.colNonSea;
    to.rowUnknown = from.rowUnknown;
    to.colUnknown = from.colUnknown;
    to.rowRemain = from.rowRemain;
    to.colRemain = from.colRemain;
    copyBoard(from.cells, to.cells, width, height);
    to.fleet = from.fleet;
    to.unknownCells = from.unknownCells;
    to.shipCellsLeft = from.shipCellsLeft;
}

}  // namespace

void saveSnapshot(const PuzzleState& state, SolverSnapshot& snapshot)
{
    copyWorkingState(state, snapshot, state.boardWidth, state.boardHeight);
}

void restoreSnapshot(PuzzleState& state, const SolverSnapshot& snapshot)
{
    copyWorkingState(snapshot, state, state.boardWidth, state.boardHeight);
}
