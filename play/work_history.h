// What keeps the user from losing work: the program's own history of the
// puzzle, which takes back and brings again every change of either mode
// (beside the move record the one-move-back button reads), and whether the
// puzzle holds changes since it was last saved, loaded or made new.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "model/puzzle_state.h"

// Whether two states hold the same work: the same composed puzzle and the
// same filled cells.
bool sameWork(const PuzzleState& a, const PuzzleState& b);

class WorkHistory {
public:
    // The oldest steps go beyond this many.
    static constexpr std::size_t STEPS_KEPT = 1000;

    // A history that starts at `state`, with nothing to take back or bring
    // again (a load, a made puzzle, a new board).
    void startNew(const PuzzleState& state);

    // After an action: when it changed the work or the mode, `state`
    // becomes the next step and the steps that were taken back are gone.
    // A change of anything else (the chosen palette item, a status) is no
    // step. True when `state` became a step.
    bool record(const PuzzleState& state);

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }

    // Puts the puzzle back as it was after the step before (its chosen
    // palette item and status too), or forward to the step taken back last;
    // false when there is none. The paint's deferred jobs stay as they are.
    bool undo(PuzzleState& state);
    bool redo(PuzzleState& state);

    // The puzzle was saved or loaded, or a new one was made.
    void markSaved(const PuzzleState& state);

    bool hasUnsavedWork(const PuzzleState& state) const;

private:
    void restore(PuzzleState& state) const;

    std::deque<PuzzleState> steps_;  // the oldest first
    std::size_t current_ = 0;         // the step the puzzle is at
    std::optional<PuzzleState> saved_;
};
