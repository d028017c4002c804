#include "view/mouse_press.h"

EditOutcome pressMouseButton(PuzzleState& state, MouseButton button, const HitTarget& target)
{
    const PressOutcome outcome = pressBoard(state, button, target);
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
