// Runs the automatic solve on a worker thread, so that the window keeps
// painting while it works. The solver works on its own copy of the puzzle;
// the live puzzle is not touched until the window takes the answer.
#pragma once

#include <QObject>

#include "model/puzzle_state.h"
#include "solver/solve_control.h"

class QThread;

class SolveRunner : public QObject {
    Q_OBJECT

public:
    explicit SolveRunner(QObject* parent = nullptr);
    ~SolveRunner() override;

    bool running() const { return thread_ != nullptr; }

    // Solves a copy of the puzzle as the solve button does; finished()
    // follows on this object's thread.
    void start(const PuzzleState& puzzle);

    // Asks the solve to stop soon; finished() still follows, as cancelled.
    void cancel();

    // Stops the solve and waits for the worker to end (at program exit).
    void cancelAndWait();

    // The puzzle as the last finished solve left it.
    const PuzzleState& solved() const { return puzzle_; }

    const SolveControl& control() const { return control_; }

signals:
    void finished(bool cancelled);

private:
    PuzzleState puzzle_;
    SolveControl control_;
    bool cancelled_ = false;
    QThread* thread_ = nullptr;
};
