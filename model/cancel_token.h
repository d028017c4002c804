// How a long operation is asked to stop, and why one stopped: every long
// operation (a solve, an exact query, a count of solutions, the puzzle
// maker) takes one token and reports one reason.
#pragma once

#include <atomic>
#include <cstdint>

enum class StopReason : std::uint8_t {
    Cancelled,  // its token was cancelled
    GaveUp,     // its budget ran out: a count of tries, conflicts or placements, never a time
};

// Cancelled from any thread; the operation looks at it between its steps
// and stops soon after.
class CancelToken {
public:
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // Ready for the next operation.
    void reset() { cancelled_.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled_{false};
};

// Whether an operation given `token` (or none) has been asked to stop.
inline bool isCancelled(const CancelToken* token) { return token != nullptr && token->cancelled(); }
