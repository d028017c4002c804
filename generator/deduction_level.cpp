// The level of a puzzle: runs of the deductions of each level on a copy.
#include "generator/deduction_level.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "solver/auto_solve.h"
#include "solver/working_state.h"

namespace {

bool solvedTo(const PuzzleState& state, const CellTable& solution)
{
    if (state.solveStatus != STATUS_NONE) return false;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece != solution[x][y].piece) return false;
        }
    }
    return true;
}

// Watches a run from beside it and asks it to stop when the caller cancels
// or when it has tried more placements than its limit. It only ends runs
// early whose outcome is settled already: a cancelled one, or one past the
// limit, which counts as not solving the puzzle however it ends.
class RunWatch {
public:
    RunWatch(SolveControl& control, const DeductionLimits& limits) : control_(control), limits_(limits)
    {
        if (limits.cancel != nullptr || limits.placements != INT_MAX) watcher_ = std::thread([this] { watch(); });
    }
    ~RunWatch()
    {
        if (!watcher_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_one();
        watcher_.join();
    }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return finished_; })) {
            const bool cancelled = limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed);
            if (cancelled || control_.placementsTried.load(std::memory_order_relaxed) > limits_.placements) {
                control_.cancel.store(true, std::memory_order_relaxed);
                return;
            }
        }
    }

    SolveControl& control_;
    const DeductionLimits& limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finished_ = false;
    std::thread watcher_;
};

bool cancelRequested(const DeductionLimits& limits)
{
    return limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed);
}

}  // namespace

DeductionRun runDeductions(const PuzzleState& puzzle, const CellTable& solution, PuzzleLevel level,
                           const DeductionLimits& limits)
{
    PuzzleState state = puzzle;
    SolveControl control;
    if (level == PuzzleLevel::Hard) {
        RunWatch watch(control, limits);
        autoSolve(state, &control);
    } else {
        buildWorkingState(state);
        if (state.solveStatus != STATUS_INVALID && level == PuzzleLevel::Easy) propagate(state);
        if (state.solveStatus != STATUS_INVALID && level == PuzzleLevel::Medium) {
            RunWatch watch(control, limits);
            SearchState search;
            search.control = &control;
            solveWithTrials(state, search);
        }
    }
    DeductionRun run;
    run.cancelled = cancelRequested(limits);
    const bool withinLimit = control.placementsTried.load(std::memory_order_relaxed) <= limits.placements;
    run.solved = !run.cancelled && withinLimit && solvedTo(state, solution);
    run.board = state.cells;
    return run;
}

LevelFound findLevel(const PuzzleState& puzzle, const CellTable& solution, PuzzleLevel highest,
                     const DeductionLimits& limits)
{
    for (const PuzzleLevel level : {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard}) {
        if (level > highest) break;
        const DeductionRun run = runDeductions(puzzle, solution, level, limits);
        if (run.cancelled) return {std::nullopt, true};
        if (run.solved) return {level, false};
    }
    return {};
}
