#include "solver/snapshot.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "solver/working_state.h"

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

// The working state a snapshot holds but the cells, copied from one side to
// the other; the snapshot and the puzzle name these fields alike.
template <typename From, typename To>
void copyCounts(const From& from, To& to)
{
    to.uncluedColShips = from.uncluedColShips;
    to.uncluedRowShips = from.uncluedRowShips;
    to.rowNonSea = from.rowNonSea;
    to.colNonSea = from.colNonSea;
    to.rowUnknown = from.rowUnknown;
    to.colUnknown = from.colUnknown;
    to.rowRemain = from.rowRemain;
    to.colRemain = from.colRemain;
    to.fleet = from.fleet;
    to.unknownCells = from.unknownCells;
    to.shipCellsLeft = from.shipCellsLeft;
}

// The whole working state a snapshot holds.
template <typename From, typename To>
void copyWorkingState(const From& from, To& to, int width, int height)
{
    copyCounts(from, to);
    copyBoard(from.cells, to.cells, width, height);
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

void restoreSnapshotColumns(PuzzleState& state, const SolverSnapshot& snapshot, std::uint32_t columns)
{
    copyCounts(snapshot, state);
    for (; columns != 0; columns &= columns - 1) {
        const int x = std::countr_zero(columns);
        state.cells[x] = snapshot.cells[x];
    }
}

bool sameButLineValues(const SolverSnapshot& snapshot, const PuzzleState& state)
{
    if (snapshot.unknownCells != state.unknownCells || snapshot.shipCellsLeft != state.shipCellsLeft ||
        snapshot.uncluedColShips != state.uncluedColShips || snapshot.uncluedRowShips != state.uncluedRowShips ||
        snapshot.fleet != state.fleet || snapshot.colUnknown != state.colUnknown ||
        snapshot.rowUnknown != state.rowUnknown || snapshot.colNonSea != state.colNonSea ||
        snapshot.rowNonSea != state.rowNonSea) {
        return false;
    }
    const Cell* saved = snapshot.cells.data()->data();
    const Cell* now = state.cells.data()->data();
    return std::equal(saved, saved + cellsUpToBorder(state.boardWidth, state.boardHeight), now);
}

std::uint32_t shipRowsOf(const PuzzleState& state, int x)
{
    if (!columnHasShipCells(state, x)) return 0;
    std::uint32_t rows = 0;
    for (int y = 1; y <= state.boardHeight; ++y) {
        if (isShipPiece(state.cells[x][y].piece)) rows |= 1U << y;
    }
    return rows;
}

ShipRows shipRowsOf(const PuzzleState& state)
{
    ShipRows rows{};
    for (int x = 1; x <= state.boardWidth; ++x) rows[x] = shipRowsOf(state, x);
    return rows;
}

AlikeLines linesAlike(const PuzzleState& state, const SolverSnapshot& snapshot, const ShipRows& snapshotShips)
{
    AlikeLines alike;
    std::uint32_t reshapedRows = 0;  // rows with a ship piece that changed
    for (int x = 1; x <= state.boardWidth; ++x) {
        bool reshaped = false;
        for (std::uint32_t ships = snapshotShips[x]; ships != 0; ships &= ships - 1) {
            const int y = std::countr_zero(ships);
            if (state.cells[x][y].piece != snapshot.cells[x][y].piece) {
                reshaped = true;
                reshapedRows |= 1U << y;
            }
        }
        if (!reshaped && state.colUnknown[x] == snapshot.colUnknown[x] && state.colRemain[x] == snapshot.colRemain[x]) {
            alike.columns |= 1U << x;
        }
    }
    for (int y = 1; y <= state.boardHeight; ++y) {
        if ((reshapedRows >> y & 1U) == 0 && state.rowUnknown[y] == snapshot.rowUnknown[y] &&
            state.rowRemain[y] == snapshot.rowRemain[y]) {
            alike.rows |= 1U << y;
        }
    }
    return alike;
}

AlikeLines allLinesBut(const PuzzleState& state, int x, int y)
{
    return {lineBits(state.boardWidth) & ~(1U << x), lineBits(state.boardHeight) & ~(1U << y)};
}
