#include "play/puzzle_session.h"

#include "play/board_size.h"
#include "play/solve_button.h"

PuzzleSession::PuzzleSession(PuzzleState& state) : state_(state) {}

SessionUpdate PuzzleSession::afterChange(SessionUpdate update)
{
    if (assistance_.showsSomething() && !assistance_.current(state_)) {
        assistance_.clearMarks(state_);
        update.repaint = SessionUpdate::Repaint::Whole;
    }
    return update;
}

SessionUpdate PuzzleSession::fromPress(const PressOutcome& outcome, const HitTarget& target)
{
    SessionUpdate update;
    update.target = target;
    switch (outcome.redraw) {
    case PressOutcome::REDRAW_NONE: break;
    case PressOutcome::REDRAW_TARGET: update.repaint = SessionUpdate::Repaint::Target; break;
    case PressOutcome::REDRAW_ALL: update.repaint = SessionUpdate::Repaint::Whole; break;
    }
    update.playerSolved = outcome.solved;
    update = afterChange(update);
    if (outcome.startSolve) {
        beginSolve();
        update.solveStarted = true;
    }
    return update;
}

SessionUpdate PuzzleSession::press(MouseButton button, const HitTarget& target, Click click)
{
    if (solving_) return {};
    return fromPress(pressBoard(state_, history_, button, target, click), target);
}

SessionUpdate PuzzleSession::key(BoardKey key)
{
    if (solving_) return {};
    const BoardCursor before = cursor_;
    const KeyOutcome outcome = pressKey(state_, history_, cursor_, key);
    SessionUpdate update = fromPress(outcome.press, outcome.target);
    if (outcome.cursorMoved) update.cursorLeft = BoardCell{before.x, before.y};
    return update;
}

SessionUpdate PuzzleSession::chooseItem(int item)
{
    if (solving_) return {};
    const KeyOutcome outcome = chooseItemByKey(state_, history_, item);
    return fromPress(outcome.press, outcome.target);
}

SessionUpdate PuzzleSession::undo()
{
    if (solving_ || !takeBackOneStep(state_, history_)) return {};
    SessionUpdate update = afterChange({});
    update.repaint = SessionUpdate::Repaint::Whole;
    return update;
}

SessionUpdate PuzzleSession::hint()
{
    SessionUpdate update;
    if (solving_) return update;
    update.playerSolved = requestHint(state_, assistance_).solved;
    update.repaint = SessionUpdate::Repaint::Whole;
    return update;
}

SessionUpdate PuzzleSession::checkMistakes()
{
    SessionUpdate update;
    if (solving_) return update;
    requestMistakeCheck(state_, assistance_);
    update.repaint = SessionUpdate::Repaint::Whole;
    return update;
}

SessionUpdate PuzzleSession::showNotice(const std::string& notice)
{
    assistance_.clearMarks(state_);
    assistance_.notice = notice;
    SessionUpdate update;
    update.repaint = SessionUpdate::Repaint::Whole;
    return update;
}

void PuzzleSession::beginSolve()
{
    beginAutoSolve(state_);
    solveCopy_ = state_;
    solveCancel_.reset();
    solveStopped_.reset();
    solving_ = true;
}

void PuzzleSession::runSolve() { solveStopped_ = solveComposedPuzzle(solveCopy_, &solveCancel_); }

SessionUpdate PuzzleSession::finishSolve()
{
    SessionUpdate update;
    if (!solving_) return update;
    finishAutoSolve(state_, solveCopy_, solveStopped_);
    solving_ = false;
    update.repaint = SessionUpdate::Repaint::Whole;
    return afterChange(update);
}

void PuzzleSession::solveNow()
{
    beginSolve();
    runSolve();
    finishSolve();
}

LoadOutcome PuzzleSession::load(const std::string& path)
{
    LoadOutcome outcome = loadPuzzleFile(state_, path);
    if (outcome.loaded) history_.markSaved(state_);
    return outcome;
}

std::optional<std::string> PuzzleSession::save(const std::string& path)
{
    std::optional<std::string> error = savePuzzleFile(state_, path);
    if (!error) history_.markSaved(state_);
    return error;
}

void PuzzleSession::made(const ComposedPuzzle& puzzle) { state_ = creationState(puzzle); }

void PuzzleSession::changeSize(int width, int height) { applyBoardSize(state_, width, height); }

void PuzzleSession::resetNow()
{
    resetPuzzle(state_);
    state_.resizePending = 1;
    history_.markSaved(state_);
}

PaintPreparation PuzzleSession::preparePaint()
{
    const bool newPuzzle = state_.boardReady == 0;
    const PaintPreparation preparation = ::preparePaint(state_);
    if (newPuzzle) history_.markSaved(state_);
    return preparation;
}
