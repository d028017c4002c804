// The player's help on 20 x 20 boards, one benchmark per puzzle
// (hint_bench --benchmark_filter=Hint20Halfway and so on).
// The hint: from the composed puzzle, and with half of the solution's other
// cells placed as the player's pieces. A set measures the hints after the
// first (the composed puzzle's analysis kept from it), a set named ...First
// the first hint on a puzzle. Each reports what the hint found as the
// counter "kind" (Hint::Kind) and, for a cell, "reason" (StepReason; the
// full search's after the deductions' own).
// The explanation of the whole solve (Explain20Easy and so on) beside the
// solve button's solve of the same puzzle (Solve20...), on puzzles the maker
// made at each level, which the deductions solve: the counter "steps".
#include <benchmark/benchmark.h>

#include <string>

#include "generator/puzzle_maker.h"
#include "generator/seeded_random.h"
#include "play/hint.h"
#include "play/solve_button.h"
#include "tests/oracle/seeded_puzzles.h"

namespace {

constexpr int PUZZLES_PER_SET = 8;

struct PuzzleSet {
    int uncluedLines;
    int givenCells;
    bool halfway;  // half the solution's other cells are the player's
    bool first;    // no analysis of the composed puzzle kept
};

PuzzleState boardOf(const PuzzleSet& set, std::uint64_t seed)
{
    const GeneratedPuzzle generated =
        generatePuzzle(withDefaultFleet(20, 20, seed, set.uncluedLines, set.givenCells)).value();
    PuzzleState state = generated.puzzle;
    if (!set.halfway) return state;
    SeededRandom random(seed);
    for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) {
            if (state.cells[x][y].given == 0 && random.below(2) == 0) {
                state.cells[x][y] = Cell{generated.solution[x][y].piece, 0};
            }
        }
    }
    return state;
}

void findHintOn(benchmark::State& state, const PuzzleSet& set)
{
    const PuzzleState board = boardOf(set, std::uint64_t(state.range(0)) + 1);
    AnalysisCache kept;
    Hint hint = findHint(board, &kept);
    for (auto _ : state) {
        AnalysisCache none;
        hint = findHint(board, set.first ? &none : &kept);
        benchmark::DoNotOptimize(hint.cell);
    }
    state.counters["kind"] = hint.kind;
    state.counters["reason"] = hint.step ? int(hint.step->reason.kind) : int(StepReason::FullSearch);
}

constexpr int MADE_PER_LEVEL = 4;

ComposedPuzzle madePuzzle(DifficultyLevel level, std::uint64_t seed)
{
    MakerOptions options;
    options.width = 20;
    options.height = 20;
    options.level = level;
    options.seed = seed;
    return makePuzzle(options).made.value().puzzle;
}

void explain(benchmark::State& state, DifficultyLevel level)
{
    const ComposedPuzzle puzzle = madePuzzle(level, std::uint64_t(state.range(0)) + 1);
    std::size_t steps = 0;
    for (auto _ : state) {
        steps = explainPuzzle(puzzle).steps.size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = double(steps);
}

void solve(benchmark::State& state, DifficultyLevel level)
{
    const PuzzleState board = creationState(madePuzzle(level, std::uint64_t(state.range(0)) + 1));
    for (auto _ : state) {
        PuzzleState solved = board;
        solveComposedPuzzle(solved);
        benchmark::DoNotOptimize(solved.solveStatus);
    }
}

void registerSet(const char* name, PuzzleSet set)
{
    benchmark::RegisterBenchmark(name, [set](benchmark::State& state) { findHintOn(state, set); })
        ->DenseRange(0, PUZZLES_PER_SET - 1)
        ->Unit(benchmark::kMillisecond);
}

const bool REGISTERED = [] {
    registerSet("Hint20Start", {0, 60, false, false});
    registerSet("Hint20Halfway", {0, 60, true, false});
    registerSet("Hint20SparseStart", {6, 20, false, false});
    registerSet("Hint20SparseHalfway", {6, 20, true, false});
    registerSet("Hint20StartFirst", {0, 60, false, true});
    registerSet("Hint20HalfwayFirst", {0, 60, true, true});
    for (const DifficultyLevel level :
         {DifficultyLevel::Easy, DifficultyLevel::Medium, DifficultyLevel::Hard, DifficultyLevel::Expert}) {
        std::string suffix = difficultyName(level);
        suffix[0] = char(suffix[0] - 'a' + 'A');
        benchmark::RegisterBenchmark(("Explain20" + suffix).c_str(), [level](benchmark::State& state) { explain(state, level); })
            ->DenseRange(0, MADE_PER_LEVEL - 1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Solve20" + suffix).c_str(), [level](benchmark::State& state) { solve(state, level); })
            ->DenseRange(0, MADE_PER_LEVEL - 1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
