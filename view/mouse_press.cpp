/*
 * Applies a button press to the puzzle through pressBoard and translates the redraw it reports
 * into a repaint of the target's rectangle, the whole view or nothing, handing on the solve
 * request in each case.
 */
#include "view/mouse_press.h"

EditOutcome pressMouseButton(PuzzleState& state, WorkHistory& history, MouseButton button, const HitTarget& target,
                             Click click)
{
    const PressOutcome outcome = pressBoard(state, history, button, target, click);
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
