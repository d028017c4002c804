/*
 * Turns the change a session call reports into the screen area to paint again, with targetArea
 * supplying the rectangle of a single target.
 */
#include "view/press_repaint.h"

ScreenRepaint repaintOf(const PuzzleState& state, const SessionUpdate& update)
{
    switch (update.repaint) {
    case SessionUpdate::Repaint::Target: return {ScreenRepaint::Kind::Area, targetArea(state, update.target)};
    case SessionUpdate::Repaint::Whole: return {ScreenRepaint::Kind::Whole, {}};
    case SessionUpdate::Repaint::Nothing: break;
    }
    return {};
}
