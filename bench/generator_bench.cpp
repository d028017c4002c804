// The puzzle maker on square boards at each level, one benchmark per seed
// (generator_bench --benchmark_filter=Make20Hard and so on): the median and
// the slowest of a set are what a composer waits for at that size and level.
// The counters: made (1 or 0), the fleet placement it came from, the cells
// given.
#include <benchmark/benchmark.h>

#include "generator/puzzle_maker.h"

namespace {

struct MakerSet {
    const char* name;
    int size;
    PuzzleLevel level;
    bool removeNumbers;
    int seeds;  // seeds 1 to this
    int iterations;
};

void make(benchmark::State& state, const MakerSet& set)
{
    MakerOptions options;
    options.width = set.size;
    options.height = set.size;
    options.level = set.level;
    options.removeNumbers = set.removeNumbers;
    options.seed = std::uint64_t(state.range(0)) + 1;
    MakerProgress progress;
    bool made = false;
    int givenCells = 0;
    for (auto _ : state) {
        const MakerResult result = makePuzzle(options, nullptr, &progress);
        made = result.made.has_value();
        givenCells = 0;
        if (made) {
            for (int x = 1; x <= set.size; ++x) {
                for (int y = 1; y <= set.size; ++y) givenCells += result.made->puzzle.cells[x][y].given;
            }
        }
    }
    state.counters["made"] = made;
    state.counters["attempt"] = progress.attempt.load();
    state.counters["given"] = givenCells;
}

const MakerSet SETS[] = {
    {"Make10Easy", 10, PuzzleLevel::Easy, false, 8, 3},
    {"Make10Medium", 10, PuzzleLevel::Medium, false, 8, 3},
    {"Make10Hard", 10, PuzzleLevel::Hard, false, 8, 1},
    {"Make20Easy", 20, PuzzleLevel::Easy, false, 5, 1},
    {"Make20Medium", 20, PuzzleLevel::Medium, false, 5, 1},
    {"Make20Hard", 20, PuzzleLevel::Hard, false, 5, 1},
    // Numbers taken away too: much harder questions for the exact solver.
    {"Make10EasyFewerNumbers", 10, PuzzleLevel::Easy, true, 5, 1},
    {"Make10MediumFewerNumbers", 10, PuzzleLevel::Medium, true, 5, 1},
    {"Make10HardFewerNumbers", 10, PuzzleLevel::Hard, true, 5, 1},
};

const bool REGISTERED = [] {
    for (const MakerSet& set : SETS) {
        benchmark::RegisterBenchmark(set.name, [set](benchmark::State& state) { make(state, set); })
            ->DenseRange(0, set.seeds - 1)
            ->Iterations(set.iterations)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
