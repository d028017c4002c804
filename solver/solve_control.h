// What a caller on another thread can do with a running solve: ask it to
// stop, and read a coarse report of where it is. Without a cancel request
// the solve runs exactly as it would without a control.
#pragma once

#include <atomic>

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

    // Written by the solver as it goes; the fields are read one by one and
    // may come from neighbouring moments.
    std::atomic<SolveStep> step{SolveStep::Starting};
    std::atomic<int> x{0};  // the cell under trial, the first cell of the placement, or the line
    std::atomic<int> y{0};
    std::atomic<int> placementsTried{0};
};
