// Replays the fuzz targets' seed corpora and every reproducer they found
// through the same harnesses, as an ordinary test that needs no clang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/puzzle_file_harness.h"
#include "tests/fuzz/text_puzzle_harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> replayedFiles(std::initializer_list<const char*> folders)
{
    std::vector<fs::path> files;
    for (const char* folder : folders) {
        for (const auto& entry : fs::directory_iterator(fs::path(TAVROLIN_FUZZ_FILES) / folder)) {
            if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One test over the folders as they are when it runs, so that a reproducer
// added later is replayed without a new build.
TEST(FuzzReplay, EveryFileKeepsEveryPromise)
{
    const std::vector<fs::path> files = replayedFiles({"corpus", "reproducers"});
    EXPECT_FALSE(files.empty());
    PuzzleFileHarness harness;
    for (const fs::path& file : files) {
        const std::vector<std::uint8_t> bytes = contentOf(file);
        const auto fault = harness.check(bytes.data(), bytes.size(), std::nullopt);
        EXPECT_FALSE(fault) << file.filename() << ": " << *fault;
    }
}

TEST(FuzzReplay, EveryTextKeepsEveryPromise)
{
    const std::vector<fs::path> files = replayedFiles({"text-corpus", "text-reproducers"});
    EXPECT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::vector<std::uint8_t> bytes = contentOf(file);
        const auto fault = checkTextPuzzle(bytes.data(), bytes.size());
        EXPECT_FALSE(fault) << file.filename() << ": " << *fault;
    }
}

}  // namespace
