// libFuzzer's entry for the plain-text puzzle (tools/fuzz.sh text-puzzle):
// a broken promise ends the run with its reason, so that libFuzzer keeps
// the input as a reproducer.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/text_puzzle_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto fault = checkTextPuzzle(data, size)) {
        std::fprintf(stderr, "broken promise: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
