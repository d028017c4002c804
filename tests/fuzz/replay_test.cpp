// Replays the fuzz target's seed corpus and every reproducer it found
// through the same harness, as an ordinary test that needs no clang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/puzzle_file_harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> replayedFiles()
{
    std::vector<fs::path> files;
    for (const char* folder : {"corpus", "reproducers"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(TAVROLIN_FUZZ_FILES) / folder)) {
            if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// One test over the folders as they are when it runs, so that a reproducer
// added later is replayed without a new build.
TEST(FuzzReplay, EveryFileKeepsEveryPromise)
{
    const std::vector<fs::path> files = replayedFiles();
    EXPECT_FALSE(files.empty());
    PuzzleFileHarness harness;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto fault = harness.check(bytes.data(), bytes.size(), std::nullopt);
        EXPECT_FALSE(fault) << file.filename() << ": " << *fault;
    }
}

}  // namespace
