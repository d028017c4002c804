// The puzzle being worked on and everything that happens to it, between the
// front ends (the window, the command-line tool) and the core: presses and
// keys, undo and redo, hints and checks, the sea fill of finished lines,
// the automatic solve's begin, run, cancel and finish, loads, saves, a made
// puzzle and a new size. It owns the work history (the program's own undo
// and redo; the move record of the one-move-back button lives in the
// puzzle), the assistance with its analysis of the composed puzzle, and the
// keyboard cursor; a front end forwards the user's input here, draws what
// the session holds, and repaints what each call reports.
#pragma once

#include <optional>
#include <string>

#include "model/cancel_token.h"
#include "model/composed_puzzle.h"
#include "model/puzzle_file.h"
#include "model/text_puzzle.h"
#include "play/assistance.h"
#include "play/board_keys.h"
#include "play/paint_preparation.h"
#include "play/work_history.h"

// What a call changed, for the front end to draw.
struct SessionUpdate {
    enum class Repaint : std::uint8_t {
        Nothing,
        Target,  // what `target` shows (for clues: every clue of its kind)
        Whole,   // the whole view
    };
    Repaint repaint = Repaint::Nothing;
    HitTarget target;
    // The keyboard's cursor moved from this cell to the cursor's cell: both
    // cells are drawn again.
    std::optional<BoardCell> cursorLeft;
    bool solveStarted = false;  // the automatic solve began: runSolve() it, then finishSolve()
    // The player's move (a placed hint, a fill) completed the board as a
    // solution, or left on it the whole fleet of a solution, and the other
    // cells became sea.
    bool playerSolved = false;

    bool operator==(const SessionUpdate&) const = default;
};

class PuzzleSession {
public:
    // Works on `state`, the program's one puzzle; nothing else changes it
    // while the session lives.
    explicit PuzzleSession(PuzzleState& state);

    const PuzzleState& puzzle() const { return state_; }
    const Assistance& assistance() const { return assistance_; }
    const BoardCursor& cursor() const { return cursor_; }

    // The user's input. While the solve runs, nothing happens.
    SessionUpdate press(MouseButton button, const HitTarget& target, Click click = Click::Single);
    SessionUpdate key(BoardKey key);
    // The palette item a key chooses, as a click on it would.
    SessionUpdate chooseItem(int item);
    // Takes back the last change of either mode (a press, a key, a placed
    // hint, a fill, a finished solve), or brings back the last one taken
    // back. A load, a made puzzle and a new size start a new history.
    SessionUpdate undo();
    SessionUpdate redo();
    bool canUndo() const { return !solving_ && history_.canUndo(); }
    bool canRedo() const { return !solving_ && history_.canRedo(); }
    // In the solving modes, makes the undecided cells of every line whose
    // number is reached sea, as one change.
    SessionUpdate fillFinishedLines();
    // The hint: shows the next hint, or places the one shown as a move.
    SessionUpdate hint();
    // Marks the player's pieces that no solution has.
    SessionUpdate checkMistakes();
    // A line for the user where the hint's notice goes, until the board changes.
    SessionUpdate showNotice(const std::string& notice);
    // A line of the program's own for the status line, while the status
    // shows no message: that the last solve was stopped. It goes with the
    // next change.
    const std::string& statusNote() const { return statusNote_; }

    // The automatic solve, in three steps so that the middle one can run on
    // another thread: a press on its button begins it (the status line asks
    // the user to wait and the puzzle is copied); runSolve() solves the copy
    // and touches nothing else; finishSolve() takes the answer, or after a
    // cancel leaves the puzzle as it was. cancelSolve() may come from any
    // thread.
    bool solving() const { return solving_; }
    void runSolve();
    void cancelSolve() { solveCancel_.cancel(); }
    SessionUpdate finishSolve();
    // All three at once, on this thread.
    void solveNow();

    // A puzzle file into the puzzle; a file that cannot be read keeps the
    // puzzle and leaves the read error on the status line.
    LoadOutcome load(const std::string& path);
    // The puzzle into a file; why, when it could not be written.
    std::optional<FileFailure> save(const std::string& path, const WriteOptions& options = {});
    // A plain-text puzzle replaces the puzzle; as with a made puzzle its
    // work counts as unsaved. A file that cannot be read or used keeps the
    // puzzle and leaves the read error on the status line.
    TextPuzzleLoad importText(const std::string& path);
    // A puzzle the maker made replaces the puzzle, in creation mode; its
    // work counts as unsaved.
    void made(const ComposedPuzzle& puzzle);
    // A new board size: the next paint empties the board and fits the window.
    void changeSize(int width, int height);
    // The start-up puzzle made at once instead of at the first paint, so
    // that a start-up file that cannot be read leaves it in place.
    void resetNow();
    // The paint's deferred jobs, which a paint runs first: a new puzzle (at
    // start-up, after a size change) holds no work yet.
    PaintPreparation preparePaint();

    // Whether the puzzle changed since it was last saved, loaded or made new.
    bool hasUnsavedWork() const { return history_.hasUnsavedWork(state_); }

private:
    // After an action: a change becomes a step of the history; a piece the
    // player placed may leave a solution's fleet, which then completes the
    // board.
    SessionUpdate afterAction(SessionUpdate update, bool placed);
    // Marks of a hint or a check go with the first change of the board.
    SessionUpdate afterChange(SessionUpdate update);
    SessionUpdate fromPress(const PressOutcome& outcome, const HitTarget& target);
    void beginSolve();
    // A new puzzle (loaded, made, emptied): nothing to take back yet.
    void startHistory();

    PuzzleState& state_;
    WorkHistory history_;
    Assistance assistance_;
    BoardCursor cursor_;
    bool solving_ = false;
    PuzzleState solveCopy_;  // what the solve works on
    CancelToken solveCancel_;
    std::optional<StopReason> solveStopped_;
    std::string statusNote_;
};
