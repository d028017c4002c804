// The fuzz harness of the puzzle file: one input, taken as the content of a
// puzzle file, goes through load, save, reload, text export and the
// automatic solve, and every promise those make is checked on the way.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class PuzzleFileHarness {
public:
    // Works in a private folder of its own under the system's temporary
    // folder, removed with the harness.
    PuzzleFileHarness();
    ~PuzzleFileHarness();
    PuzzleFileHarness(const PuzzleFileHarness&) = delete;
    PuzzleFileHarness& operator=(const PuzzleFileHarness&) = delete;

    // The first broken promise for this input, or nothing: a refused file
    // leaves the open puzzle as it was but for the read error status; a
    // loaded puzzle saves, and the saved file reloads to the same file
    // content and text picture, without the read error; a finished solve
    // keeps the composed cells, and a board it reports solved (status 0,
    // or 5 with its second solution) keeps every rule of the puzzle.
    // With a budget the solve is cancelled once the budget has passed and
    // then checked no further (for fuzzing); without one it runs to its end,
    // so that a replay checks the same things every time.
    std::optional<std::string> check(const std::uint8_t* data, std::size_t size,
                                     std::optional<std::chrono::milliseconds> solveBudget);

private:
    std::filesystem::path folder_;
};
