/*
 * Runs the automatic solve in three steps, so that a stopped solve, whose board may be half
 * worked, does not replace the puzzle.
 */
#include "play/solve_button.h"

#include "exact/sound_outcome.h"
#include "model/composed_puzzle.h"
#include "solver/deductions.h"

void beginAutoSolve(PuzzleState& state) { state.solveStatus = STATUS_SOLVING; }

std::optional<StopReason> solveComposedPuzzle(PuzzleState& state, const CancelToken* cancel)
{
    if (!filledCells(state).empty()) clearPlayerCells(state);
    state.solveStatus = STATUS_NONE;
    // Taken before the deductions write into `state`, because makeOutcomeSound() needs the
    // composed puzzle as well as their outcome.
    const ComposedPuzzle composed = composedPart(state);
    std::optional<StopReason> stopped = runDeductions(state, DeductionDepth::Placements, {cancel});
    if (!stopped) stopped = makeOutcomeSound(composed, state, cancel);
    if (!stopped) state.editMode = MODE_SOLVED;
    return stopped;
}

void finishAutoSolve(PuzzleState& state, const PuzzleState& solved, std::optional<StopReason> stopped)
{
    if (stopped) {
        state.solveStatus = STATUS_NONE;
    } else {
        state = solved;
    }
}
