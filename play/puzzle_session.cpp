/*
 * Applies user input, solves and file work to one shared puzzle state and reports what to redraw.
 * Board input changes state_ first, then passes through afterAction(), which records the history
 * step, may complete the board, and lets afterChange() drop outdated marks. A solve goes through
 * beginSolve(), runSolve() on a copy and finishSolve(); while it runs, board input, undo and redo
 * return an empty update. Calls that replace the puzzle start a new history.
 */
#include "play/puzzle_session.h"

#include "play/board_progress.h"
#include "play/board_size.h"
#include "play/solve_button.h"

namespace {

const std::string& stoppedSolveNote(StopReason reason)
{
    static const std::string cancelled = "自動解答を中止しました";
    static const std::string gaveUp = "自動解答を打ち切りました";
    return reason == StopReason::Cancelled ? cancelled : gaveUp;
}

}  // namespace

PuzzleSession::PuzzleSession(PuzzleState& state) : state_(state) { history_.startNew(state_); }

// `placed` allows the completed-fleet check, outside creation mode. If the last ship piece leaves
// 5 cells undecided, the history gets two steps, the piece and then the 5 sea cells. A board
// already equal to the solution adds no second step but still sets playerSolved.
SessionUpdate PuzzleSession::afterAction(SessionUpdate update, bool placed)
{
    // record() stays left of &&, since it must run even when there is no note to clear.
    if (history_.record(state_) && !statusNote_.empty()) {
        statusNote_.clear();
        update.repaint = SessionUpdate::Repaint::Whole;
    }
    if (placed && state_.editMode != MODE_CREATE) {
        if (const auto completed = completedByFleet(state_)) {
            if (*completed != state_.cells) {
                // The sea it adds is a step of its own: undo leaves the
                // player's last piece.
                state_.cells = *completed;
                history_.record(state_);
                update.repaint = SessionUpdate::Repaint::Whole;
            }
            update.playerSolved = true;
        }
    }
    return afterChange(update);
}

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
    // The repaint is set earlier because afterAction() only raises it to Whole. The solve begins
    // after this, so its copy holds the press and any completed board.
    update = afterAction(update, outcome.placed);
    if (outcome.startSolve) {
        beginSolve();
        update.solveStarted = true;
    }
    return update;
}

SessionUpdate PuzzleSession::press(MouseButton button, const HitTarget& target, Click click)
{
    if (solving_) return {};
    return fromPress(pressBoard(state_, button, target, click), target);
}

SessionUpdate PuzzleSession::key(BoardKey key)
{
    if (solving_) return {};
    // Kept because pressKey() may move cursor_, and the cell it left must be redrawn.
    const BoardCursor before = cursor_;
    const KeyOutcome outcome = pressKey(state_, cursor_, key);
    SessionUpdate update = fromPress(outcome.press, outcome.target);
    if (outcome.cursorMoved) update.cursorLeft = BoardCell{before.x, before.y};
    return update;
}

SessionUpdate PuzzleSession::chooseItem(int item)
{
    if (solving_) return {};
    const KeyOutcome outcome = chooseItemByKey(state_, item);
    return fromPress(outcome.press, outcome.target);
}

SessionUpdate PuzzleSession::undo()
{
    // Bypasses afterAction(), which would record the restored board as a fresh change.
    if (solving_ || !history_.undo(state_)) return {};
    statusNote_.clear();
    SessionUpdate update = afterChange({});
    update.repaint = SessionUpdate::Repaint::Whole;
    return update;
}

SessionUpdate PuzzleSession::redo()
{
    if (solving_ || !history_.redo(state_)) return {};
    statusNote_.clear();
    SessionUpdate update = afterChange({});
    update.repaint = SessionUpdate::Repaint::Whole;
    return update;
}

SessionUpdate PuzzleSession::fillFinishedLines()
{
    // Without the leading ::, the member of the same name would hide the free function.
    if (solving_ || ::fillFinishedLines(state_) == 0) return {};
    SessionUpdate update;
    update.repaint = SessionUpdate::Repaint::Whole;
    return afterAction(update, true);
}

SessionUpdate PuzzleSession::hint()
{
    SessionUpdate update;
    if (solving_) return update;
    const bool placed = requestHint(state_, assistance_).placed;
    update.repaint = SessionUpdate::Repaint::Whole;
    return afterAction(update, placed);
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

// Resets the token and the stop reason, so that a cancel or stop from an earlier solve does not
// carry over into this one.
void PuzzleSession::beginSolve()
{
    beginAutoSolve(state_);
    solveCopy_ = state_;
    solveCancel_.reset();
    solveStopped_.reset();
    statusNote_.clear();
    solving_ = true;
}

void PuzzleSession::runSolve() { solveStopped_ = solveComposedPuzzle(solveCopy_, &solveCancel_); }

// Needs runSolve() to have returned, since both use solveCopy_ and solveStopped_ without a lock. A
// second call finds solving_ false and does nothing.
SessionUpdate PuzzleSession::finishSolve()
{
    SessionUpdate update;
    if (!solving_) return update;
    finishAutoSolve(state_, solveCopy_, solveStopped_);
    solving_ = false;
    update.repaint = SessionUpdate::Repaint::Whole;
    // With false, a solved board is not credited to the player. The note is set afterwards,
    // because this call clears it when a change is recorded.
    update = afterAction(update, false);
    if (solveStopped_) statusNote_ = stoppedSolveNote(*solveStopped_);
    return update;
}

void PuzzleSession::solveNow()
{
    beginSolve();
    runSolve();
    finishSolve();
}

void PuzzleSession::startHistory()
{
    history_.startNew(state_);
    statusNote_.clear();
}

LoadOutcome PuzzleSession::load(const std::string& path)
{
    LoadOutcome outcome = loadPuzzleFile(state_, path);
    statusNote_.clear();
    if (outcome.loaded) {
        startHistory();
        // Comes after startHistory(), because a new history by itself counts as unsaved, which
        // importText() and made() rely on.
        history_.markSaved(state_);
    }
    return outcome;
}

std::optional<FileFailure> PuzzleSession::save(const std::string& path, const WriteOptions& options)
{
    std::optional<FileFailure> error = savePuzzleFile(state_, path, options);
    if (!error) history_.markSaved(state_);
    return error;
}

TextPuzzleLoad PuzzleSession::importText(const std::string& path)
{
    TextPuzzleLoad load = loadTextPuzzle(path);
    statusNote_.clear();
    if (!load.puzzle) {
        state_.solveStatus = STATUS_READ_ERROR;
        return load;
    }
    state_ = *load.puzzle;
    startHistory();
    return load;
}

void PuzzleSession::made(const ComposedPuzzle& puzzle)
{
    state_ = creationState(puzzle);
    startHistory();
}

void PuzzleSession::changeSize(int width, int height)
{
    applyBoardSize(state_, width, height);
    startHistory();
}

void PuzzleSession::resetNow()
{
    resetPuzzle(state_);
    state_.resizePending = 1;
    startHistory();
    history_.markSaved(state_);
}

PaintPreparation PuzzleSession::preparePaint()
{
    // Read before the paint's jobs, which work on the same state and may set boardReady. Paints of
    // an existing board keep their undo steps.
    const bool newPuzzle = state_.boardReady == 0;
    const PaintPreparation preparation = ::preparePaint(state_);
    if (newPuzzle) {
        startHistory();
        history_.markSaved(state_);
    }
    return preparation;
}
