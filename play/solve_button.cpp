#include "play/solve_button.h"

#include "exact/sound_outcome.h"

namespace {

bool holdsPlayerCells(const PuzzleState& state)
{
    for (const auto& column : state.cells) {
        for (const Cell& cell : column) {
            if (cell.given == 0 && cell.piece != PIECE_UNDECIDED) return true;
        }
    }
    return false;
}

}  // namespace

void beginAutoSolve(PuzzleState& state) { state.solveStatus = STATUS_SOLVING; }

SolveResult solveComposedPuzzle(PuzzleState& state, SolveControl* control)
{
    if (holdsPlayerCells(state)) clearPlayerCells(state);
    state.solveStatus = STATUS_NONE;
    const PuzzleState composed = state;
    SolveResult result = autoSolve(state, control);
    if (result == SolveResult::Finished && !makeOutcomeSound(composed, state, control ? &control->cancel : nullptr)) {
        result = SolveResult::Cancelled;
    }
    if (result == SolveResult::Finished) state.editMode = MODE_SOLVED;
    return result;
}

void finishAutoSolve(PuzzleState& state, const PuzzleState& solved, SolveResult result)
{
    if (result == SolveResult::Cancelled) {
        state.solveStatus = STATUS_NONE;
    } else {
        state = solved;
    }
}
