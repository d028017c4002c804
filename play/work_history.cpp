/*
 * Keeps full copies of the puzzle in a row with an index on the current one, so undo and redo only
 * move the index and copy that state out.
 */
#include "play/work_history.h"

#include "model/composed_puzzle.h"

bool sameWork(const PuzzleState& a, const PuzzleState& b)
{
    return composedPart(a) == composedPart(b) && filledCells(a) == filledCells(b);
}

void WorkHistory::startNew(const PuzzleState& state)
{
    steps_.assign(1, state);
    current_ = 0;
}

bool WorkHistory::record(const PuzzleState& state)
{
    if (steps_.empty()) {
        startNew(state);
        return false;
    }
    const PuzzleState& now = steps_[current_];
    if (state.editMode == now.editMode && sameWork(state, now)) return false;
    // Drops the steps taken back: with steps 0 to 5 and current_ at 3, 0 to 3 stay and the new one
    // becomes 4.
    steps_.resize(current_ + 1);
    steps_.push_back(state);
    if (steps_.size() > STEPS_KEPT) steps_.pop_front();
    // Set from the size, because dropping the oldest step moves every index down by one.
    current_ = steps_.size() - 1;
    return true;
}

bool WorkHistory::undo(PuzzleState& state)
{
    if (!canUndo()) return false;
    --current_;
    restore(state);
    return true;
}

bool WorkHistory::redo(PuzzleState& state)
{
    if (!canRedo()) return false;
    ++current_;
    restore(state);
    return true;
}

void WorkHistory::restore(PuzzleState& state) const
{
    PuzzleState restored = steps_[current_];
    restored.boardReady = state.boardReady;
    restored.resizePending = state.resizePending;
    state = restored;
}

void WorkHistory::markSaved(const PuzzleState& state) { saved_ = state; }

bool WorkHistory::hasUnsavedWork(const PuzzleState& state) const { return !saved_ || !sameWork(state, *saved_); }
