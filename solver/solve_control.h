// What a caller on another thread can do with a running solve: ask it to
// stop, and read a coarse report of where it is. Without a cancel request
// the solve runs exactly as it would without a control.
#pragma once

#include <atomic>
#include <climits>

enum class SolveStep {
    Starting,
    Deducing,
    OneCellTrials,
    TwoCellTrials,
    BoundTrials,
    Placements,
};

struct SolveControl {
    std::atomic<bool> cancel{false};
    // Set before the solve: a flag of the caller's that stops it as cancel
    // does (one flag for a whole series of solves), and the number of trial
    // placements after which it stops.
    const std::atomic<bool>* alsoCancel = nullptr;
    int placementLimit = INT_MAX;

    // Written by the solver as it goes; the fields are read one by one and
    // may come from neighbouring moments.
    std::atomic<SolveStep> step{SolveStep::Starting};
    std::atomic<int> x{0};  // the cell under trial, the first cell of the placement, or the line
    std::atomic<int> y{0};
    std::atomic<int> placementsTried{0};
};
