/*
 * Runs one solve at a time on a thread working on puzzle_. A non-null thread_ means running, and
 * it stays so until the finished handler has run on this object's thread, even after cancelAndWait
 * returns.
 */
#include "view/solve_runner.h"

#include <QThread>

#include "play/solve_button.h"

SolveRunner::SolveRunner(QObject* parent) : QObject(parent) {}

SolveRunner::~SolveRunner()
{
    cancelAndWait();
    delete thread_;  // its finished() will not reach this object any more
}

void SolveRunner::start(const PuzzleState& puzzle)
{
    if (running()) return;
    puzzle_ = puzzle;
    // Cleared before the thread starts, or an earlier cancel would still be set for this solve.
    control_.cancel = false;
    thread_ = QThread::create([this] { cancelled_ = solveComposedPuzzle(puzzle_, &control_) == SolveResult::Cancelled; });
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit finished(cancelled_);
    });
    thread_->start();
}

void SolveRunner::cancel() { control_.cancel = true; }

void SolveRunner::cancelAndWait()
{
    if (!running()) return;
    cancel();
    thread_->wait();
}
