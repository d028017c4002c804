// The solver's working state and the four primitives through which every
// deduction changes the board. A primitive raises the contradiction by
// setting solveStatus to STATUS_INVALID, finishes its bookkeeping and never
// undoes anything; callers look at the status after whole steps.
#pragma once

#include <type_traits>

#include "model/puzzle_state.h"
#include "solver/contradiction.h"

inline constexpr int MAX_SHIP_LENGTH = 5;

// Line values of 100 and more belong to a line without a clue; the value
// modulo 100 is what the line can still take in either kind.
inline constexpr int UNCLUED_BASE = 100;

// A line's value once one of its cells became sea, `unknown` undecided
// cells left: the bound of an unclued line drops to those cells.
inline int remainAfterSea(int remain, int unknown)
{
    return remain > UNCLUED_BASE && remain % UNCLUED_BASE > unknown ? UNCLUED_BASE + unknown : remain;
}

// The tables of one direction: the columns (indexed by x) or the rows
// (indexed by y), with the board's extent along and across them. Writable
// through a writable state, read-only through a const one.
template <typename State>
struct LineTablesOf {
    using Table = std::conditional_t<std::is_const_v<State>, const LineTable, LineTable>;
    using Count = std::conditional_t<std::is_const_v<State>, const std::int32_t, std::int32_t>;
    const LineTable& clue;
    Table& remain;
    Table& unknown;
    Table& nonSea;
    Count& uncluedShips;
    int count;   // number of lines
    int length;  // cells in each line
};
using LineTables = LineTablesOf<PuzzleState>;
using ConstLineTables = LineTablesOf<const PuzzleState>;

template <typename State>
LineTablesOf<State> lineTables(State& state, Lines lines)
{
    if (lines == Lines::Columns) {
        return {state.colClue,         state.colRemain,  state.colUnknown, state.colNonSea,
                state.uncluedColShips, state.boardWidth, state.boardHeight};
    }
    return {state.rowClue,         state.rowRemain,   state.rowUnknown, state.rowNonSea,
            state.uncluedRowShips, state.boardHeight, state.boardWidth};
}

// The cell at position `along` (1-based) of line `line`.
inline Cell& lineCell(PuzzleState& state, Lines lines, int line, int along)
{
    return lines == Lines::Columns ? state.cells[line][along] : state.cells[along][line];
}

// Raises the contradiction and notes why, when a note is kept.
inline void raiseContradiction(PuzzleState& state, const Contradiction& why)
{
    state.solveStatus = STATUS_INVALID;
    if (ContradictionNote* note = activeContradictionNote()) note->note(why);
}

int remainingShips(const PuzzleState& state);

// Whether column x holds a ship cell: its non-sea cells are its undecided
// and its ship cells. Lets the sweeps that look only at ship cells pass
// over the columns without one.
inline bool columnHasShipCells(const PuzzleState& state, int x) { return state.colNonSea[x] != state.colUnknown[x]; }  // the five remaining counts summed

// Builds the working state from the clues, the fleet and the given cells,
// replaying the given cells through the primitives. Non-given interior
// cells must be undecided.
void buildWorkingState(PuzzleState& state);

void markSea(PuzzleState& state, int x, int y);
void markShip(PuzzleState& state, int x, int y);
void setShape(PuzzleState& state, int x, int y, Piece shape);
void checkLineSums(PuzzleState& state, Lines lines);
