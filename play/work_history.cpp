#include "play/work_history.h"

#include "model/composed_puzzle.h"
#include "model/move_record.h"

bool sameWork(const PuzzleState& a, const PuzzleState& b)
{
    return composedPart(a) == composedPart(b) && filledCells(a) == filledCells(b);
}

void WorkHistory::keepCleared(const PuzzleState& before, const PuzzleState& after)
{
    beforeClear_ = before;
    afterClear_ = after;
}

bool WorkHistory::canTakeBackClear(const PuzzleState& state) const
{
    return afterClear_ && state.editMode == afterClear_->editMode && sameWork(state, *afterClear_);
}

bool WorkHistory::takeBackClear(PuzzleState& state)
{
    if (!canTakeBackClear(state)) return false;
    state = *beforeClear_;
    beforeClear_.reset();
    afterClear_.reset();
    return true;
}

void WorkHistory::markSaved(const PuzzleState& state) { saved_ = state; }

bool WorkHistory::hasUnsavedWork(const PuzzleState& state) const { return !saved_ || !sameWork(state, *saved_); }

bool takeBackOneStep(PuzzleState& state, WorkHistory& history)
{
    if (history.takeBackClear(state)) return true;
    if (state.editMode != MODE_SOLVE_MOVES || state.moveCount == 0) return false;
    takeMoveBack(state);
    return true;
}
