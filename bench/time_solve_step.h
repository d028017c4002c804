// One timing loop for the benchmarks of a solve or of one of its steps.
#pragma once

#include <benchmark/benchmark.h>

#include "model/puzzle_state.h"

// Runs `step` on a fresh copy of `start` in each iteration and reports the
// status it leaves as the counter "status".
template <class Step>
void timeSolveStep(benchmark::State& state, const PuzzleState& start, Step step)
{
    int status = 0;
    for (auto _ : state) {
        PuzzleState working = start;
        step(working);
        status = working.solveStatus;
        benchmark::DoNotOptimize(working.cells);
    }
    state.counters["status"] = status;
}
