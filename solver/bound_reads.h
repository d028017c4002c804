// How far the bounds of the lines without a number may drop before the
// sweeps of one- and two-cell trials on a board could come out otherwise.
// A failed bound trial lowers one such bound by one, and the trials start
// again on a board that is otherwise the same; on boards with few numbers
// this happens dozens of times in a row, and the sweeps would find nothing
// again each time.
//
// Why a lower bound changes nothing until a read says otherwise: every
// write to the value of an unclued line during a trial keeps it at most
// what it was (clamps to the undecided cells, to the ship cells that all
// unclued lines still need), so a line that starts at 100 + b' instead of
// 100 + b holds at every moment the smaller of its value in the first run
// and 100 + b'. Two such runs do the same as long as every read of the
// value decides the same; the reads note the lowest bound at which they
// would. Bounds of 2 and more read alike wherever a pass asks whether a
// line can take no more ship cells, or fewer than two; a line value that
// loses its 100 (the line sums match the ship cells left) is guarded by the
// note of that comparison.
#pragma once

#include <array>

#include "model/puzzle_state.h"
#include "solver/snapshot.h"
#include "solver/working_state.h"

// The reads of the unclued lines' values during a run of trials.
class BoundReads {
public:
    // A read of line `line` that decides the same for any bound from
    // `lowest` up to the one it read.
    void noteLowestBound(Lines lines, int line, int lowest);

    // A comparison of the lines' sum with the ship cells left that found the
    // sum `excess` above them: the bounds may drop by `excess` - 1 in total
    // and leave it deciding the same (by nothing when they were equal).
    void noteLineSum(Lines lines, int excess);

    int lowestBound(Lines lines, int line) const;
    int totalDropAllowed(Lines lines) const { return dropAllowed_[index(lines)]; }

private:
    static int index(Lines lines) { return lines == Lines::Columns ? 0 : 1; }
    std::array<LineTable, 2> lowest_{};
    std::array<int, 2> dropAllowed_{NO_LIMIT, NO_LIMIT};
    static constexpr int NO_LIMIT = 1 << 30;
};

// Reads are noted while a BoundReadsScope is alive on the thread (the
// passes, which take only the puzzle, find it here); null otherwise.
BoundReads* activeBoundReads();

class BoundReadsScope {
public:
    explicit BoundReadsScope(BoundReads& reads);
    ~BoundReadsScope();
    BoundReadsScope(const BoundReadsScope&) = delete;
    BoundReadsScope& operator=(const BoundReadsScope&) = delete;

private:
    BoundReads* outer_;
};

// The lowest bound that keeps the line value `remain` above 100 + `unknown`
// (it stays at most the value): 0 when it is not above (no lower bound
// brings it there).
inline int lowestBoundKeepingAbove(int remain, int unknown)
{
    return remain > UNCLUED_BASE && remain % UNCLUED_BASE > unknown ? unknown + 1 : 0;
}

// The last board on which the sweeps of one- and two-cell trials found
// nothing, with the reads they made.
class ExhaustedBoard {
public:
    void remember(const SolverSnapshot& board, const BoundReads& reads);
    void forget() { known_ = false; }

    // Whether the sweeps on `state` must find nothing too: it is the board
    // remembered with the bounds of some unclued lines lowered, each to 2
    // or more and no lower than its reads allow, and by no more in each
    // direction than the line sums allow.
    bool covers(const PuzzleState& state) const;

private:
    bool lowersOnlyReadableBounds(const PuzzleState& state, Lines lines, bool& lowered) const;
    bool known_ = false;
    SolverSnapshot board_;
    BoundReads reads_;
};
