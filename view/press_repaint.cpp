#include "view/press_repaint.h"

EditOutcome repaintOf(const PuzzleState& state, const PressOutcome& outcome, const HitTarget& target)
{
    switch (outcome.redraw) {
    case PressOutcome::REDRAW_TARGET:
        return {EditOutcome::REPAINT_RECT, targetArea(state, target), outcome.startSolve};
    case PressOutcome::REDRAW_ALL:
        return {EditOutcome::REPAINT_WHOLE, {}, outcome.startSolve};
    case PressOutcome::REDRAW_NONE:
        break;
    }
    return {EditOutcome::REPAINT_NONE, {}, outcome.startSolve};
}
