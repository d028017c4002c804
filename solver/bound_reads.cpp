#include "solver/bound_reads.h"

#include <algorithm>

namespace {

thread_local BoundReads* activeReads = nullptr;

// Bounds below this read differently in the tests "no more ship cells"
// (value 100) and "fewer than two" (orienting a middle).
constexpr int LOWEST_BOUND_READ_ALIKE = 2;

}  // namespace

void BoundReads::noteLowestBound(Lines lines, int line, int lowest)
{
    std::int32_t& noted = lowest_[index(lines)][line];
    noted = std::max(noted, std::int32_t(lowest));
}

void BoundReads::noteLineSum(Lines lines, int excess)
{
    if (excess < 0) return;  // the sums fall short: lower bounds only fall shorter
    int& allowed = dropAllowed_[index(lines)];
    allowed = std::min(allowed, excess - 1);
}

int BoundReads::lowestBound(Lines lines, int line) const
{
    return std::max(int(lowest_[index(lines)][line]), LOWEST_BOUND_READ_ALIKE);
}

BoundReads* activeBoundReads() { return activeReads; }

BoundReadsScope::BoundReadsScope(BoundReads& reads) : outer_(activeReads) { activeReads = &reads; }

BoundReadsScope::~BoundReadsScope() { activeReads = outer_; }

void ExhaustedBoard::remember(const SolverSnapshot& board, const BoundReads& reads)
{
    known_ = true;
    board_ = board;
    reads_ = reads;
}

bool ExhaustedBoard::covers(const PuzzleState& state) const
{
    if (!known_ || !sameButLineValues(board_, state)) return false;
    bool lowered = false;
    return lowersOnlyReadableBounds(state, Lines::Columns, lowered) &&
           lowersOnlyReadableBounds(state, Lines::Rows, lowered) && lowered;
}

// `lowered` is set when a bound of these lines is lower than remembered.
bool ExhaustedBoard::lowersOnlyReadableBounds(const PuzzleState& state, Lines lines, bool& lowered) const
{
    const ConstLineTables now = lineTables(state, lines);
    const LineTable& before = lines == Lines::Columns ? board_.colRemain : board_.rowRemain;
    int drop = 0;
    for (int line = 1; line <= now.count; ++line) {
        if (now.remain[line] == before[line]) continue;
        if (before[line] <= UNCLUED_BASE || now.remain[line] > before[line] ||
            now.remain[line] < UNCLUED_BASE + reads_.lowestBound(lines, line)) {
            return false;
        }
        drop += before[line] - now.remain[line];
        lowered = true;
    }
    return drop <= reads_.totalDropAllowed(lines);
}
