// What keeps the user from losing work: one step back over a button that
// threw work away, and whether the puzzle holds changes since it was last
// saved, loaded or made new.
#pragma once

#include <optional>

#include "model/puzzle_state.h"

// Whether two states hold the same work: the same composed puzzle and the
// same filled cells.
bool sameWork(const PuzzleState& a, const PuzzleState& b);

class WorkHistory {
public:
    // A button that throws work away (全クリア, 最初に戻る, 作成モードへ)
    // left `after`; `before` is the puzzle as it was.
    void keepCleared(const PuzzleState& before, const PuzzleState& after);

    // Whether the last clear can still be taken back: the puzzle is as the
    // clear left it, in the same mode.
    bool canTakeBackClear(const PuzzleState& state) const;

    // Puts the puzzle back as it was before the last clear, once; false
    // when that cannot be done.
    bool takeBackClear(PuzzleState& state);

    // The puzzle was saved or loaded, or a new one was made.
    void markSaved(const PuzzleState& state);

    bool hasUnsavedWork(const PuzzleState& state) const;

private:
    std::optional<PuzzleState> beforeClear_;
    std::optional<PuzzleState> afterClear_;
    std::optional<PuzzleState> saved_;
};

// The undo command: takes back the last clear while nothing changed since,
// else one move of the player, as the one-move-back button. False when there
// is nothing to take back.
bool takeBackOneStep(PuzzleState& state, WorkHistory& history);
