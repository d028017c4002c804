// The puzzle maker on square boards at each level, with every number and
// with fewer, one benchmark per seed (generator_bench
// --benchmark_filter=Make20Hard/ and so on): the median and the slowest of a
// set are what a composer waits for at that size and level. The counters:
// made (1 or 0), the fleet placement it came from, the cells given, the
// score.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "generator/puzzle_maker.h"

namespace {

struct MakerSet {
    int size;
    DifficultyLevel level;
    bool removeNumbers;
};

// Seeds 1 to this for each set; a composer's wait is the median and the
// slowest of them.
constexpr int SEEDS = 20;

void make(benchmark::State& state, const MakerSet& set)
{
    MakerOptions options;
    options.width = set.size;
    options.height = set.size;
    options.level = set.level;
    options.removeNumbers = set.removeNumbers;
    options.seed = std::uint64_t(state.range(0)) + 1;
    MakerProgress progress;
    MakerResult result;
    for (auto _ : state) result = makePuzzle(options, nullptr, &progress);
    state.counters["made"] = result.made.has_value();
    state.counters["attempt"] = progress.attempt.load();
    state.counters["given"] = result.made ? result.made->givenCells : 0;
    state.counters["score"] = result.made ? result.made->score : 0;
}

// Make<size><Level>[FewerNumbers], e.g. Make15Hard, Make20ExpertFewerNumbers.
const bool REGISTERED = [] {
    for (const int size : {10, 15, 20}) {
        const std::pair<DifficultyLevel, const char*> levels[] = {{DifficultyLevel::Easy, "Easy"},
                                                                  {DifficultyLevel::Medium, "Medium"},
                                                                  {DifficultyLevel::Hard, "Hard"},
                                                                  {DifficultyLevel::Expert, "Expert"}};
        for (const auto& [level, levelWord] : levels) {
            for (const bool removeNumbers : {false, true}) {
                const std::string name = "Make" + std::to_string(size) + levelWord + (removeNumbers ? "FewerNumbers" : "");
                const MakerSet set{size, level, removeNumbers};
                benchmark::RegisterBenchmark(name.c_str(), [set](benchmark::State& state) { make(state, set); })
                    ->DenseRange(0, SEEDS - 1)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
