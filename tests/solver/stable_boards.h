// Stable boards (every deduction pass has run on them without effect) of
// generated puzzles, for the property tests of what the trials leave out.
#pragma once

#include <vector>

#include "solver/trial_search.h"
#include "solver/working_state.h"
#include "tests/oracle/seeded_puzzles.h"

inline bool sameWorkingState(const PuzzleState& a, const PuzzleState& b)
{
    return a.cells == b.cells && a.fleet == b.fleet && a.colRemain == b.colRemain && a.rowRemain == b.rowRemain &&
           a.colUnknown == b.colUnknown && a.rowUnknown == b.rowUnknown && a.colNonSea == b.colNonSea &&
           a.rowNonSea == b.rowNonSea && a.unknownCells == b.unknownCells && a.shipCellsLeft == b.shipCellsLeft &&
           a.uncluedColShips == b.uncluedColShips && a.uncluedRowShips == b.uncluedRowShips;
}

inline void assume(PuzzleState& state, int x, int y, bool sea)
{
    if (sea) {
        markSea(state, x, y);
    } else {
        markShip(state, x, y);
    }
}

// The board the passes stall on, and the stalled boards after assuming each
// of some of its undecided cells sea or ship: these have ship pieces and
// middles next to undecided cells.
inline std::vector<PuzzleState> stableBoards(int size, std::uint64_t seed, int uncluedLines, int givenCells)
{
    PuzzleState base = generatePuzzle(withDefaultFleet(size, size, seed, uncluedLines, givenCells)).value().puzzle;
    buildWorkingState(base);
    propagate(base);
    std::vector<PuzzleState> boards;
    if (base.solveStatus != STATUS_UNSOLVABLE) return boards;
    boards.push_back(base);
    int undecided = 0;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            if (base.cells[x][y].piece != PIECE_UNDECIDED || ++undecided % 5 != 0) continue;
            for (const bool sea : {true, false}) {
                PuzzleState deeper = base;
                assume(deeper, x, y, sea);
                propagate(deeper);
                if (deeper.solveStatus == STATUS_UNSOLVABLE) boards.push_back(deeper);
            }
        }
    }
    return boards;
}

struct BoardSet {
    int size;
    std::uint64_t seed;
    int uncluedLines, givenCells;
};

inline void PrintTo(const BoardSet& set, std::ostream* out)
{
    *out << set.size << " x " << set.size << " seed " << set.seed << ", " << set.uncluedLines << " unclued, "
         << set.givenCells << " given";
}
