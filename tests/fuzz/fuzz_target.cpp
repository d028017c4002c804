// libFuzzer's entry (tools/fuzz.sh builds and runs it): every input goes
// through the puzzle file harness, and a broken promise ends the run with
// its reason, so that libFuzzer keeps the input as a reproducer.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/puzzle_file_harness.h"

namespace {

// Long enough for the deductions and the trials of most boards, short
// enough to keep a run at thousands of inputs a second.
constexpr std::chrono::milliseconds SOLVE_BUDGET{20};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PuzzleFileHarness harness;
    if (const auto fault = harness.check(data, size, SOLVE_BUDGET)) {
        std::fprintf(stderr, "broken promise: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
