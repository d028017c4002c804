// How a caller bounds a run of the deductions: a cancel token that another
// thread may cancel, and a count of trial placements after which the run
// gives up. Without either the run is exactly the run without limits.
#pragma once

#include <climits>

#include "model/cancel_token.h"

struct DeductionLimits {
    const CancelToken* cancel = nullptr;
    // A run that tries more trial placements than this gives up soon after
    // (StopReason::GaveUp): a count, so the outcome is the same on every
    // machine.
    int placements = INT_MAX;
};
