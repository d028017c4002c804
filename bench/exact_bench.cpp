// The exact solver on fixed sets of generated puzzles, one benchmark per
// puzzle (exact_bench --benchmark_filter=Check20Sparse and so on):
// CheckN counts a puzzle's solutions up to two with the SAT encoding alone
// (the check command asks the direct search first: bench/versus_clingo);
// SoundFullClueN and SoundFullClueGivenN are the solve button's last step,
// the check of the deductions' outcome, to set beside solver_bench's sets
// of the same names; ButtonFullClue10 and ButtonFullClueGiven10 the whole
// solve, deductions and check, on the same puzzles.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/time_solve_step.h"
#include "exact/solution_count.h"
#include "exact/sound_outcome.h"
#include "play/solve_button.h"
#include "solver/auto_solve.h"
#include "tests/oracle/seeded_puzzles.h"

namespace {

struct PuzzleSet {
    int size;
    int uncluedLines;
    int givenCells;
    int puzzles;  // seeds 1 to this
};

PuzzleState generated(const PuzzleSet& set, std::uint64_t seed)
{
    return generatePuzzle(withDefaultFleet(set.size, set.size, seed, set.uncluedLines, set.givenCells)).value().puzzle;
}

void countUpToTwo(benchmark::State& state, const PuzzleSet& set)
{
    const ComposedPuzzle puzzle = composedPart(generated(set, std::uint64_t(state.range(0)) + 1));
    std::size_t solutions = 0;
    for (auto _ : state) {
        solutions = countExactSolutions(puzzle, 2).solutions.size();
        benchmark::DoNotOptimize(solutions);
    }
    state.counters["solutions"] = double(solutions);
}

// The same puzzles as solver_bench's sets of that name: seeds 1 to 8.
void makeDeductionsSound(benchmark::State& state, const PuzzleSet& set)
{
    const PuzzleState composed = generated(set, std::uint64_t(state.range(0)) + 1);
    PuzzleState deduced = composed;
    autoSolve(deduced);
    const ComposedPuzzle puzzle = composedPart(composed);
    timeSolveStep(state, deduced, [&](PuzzleState& solved) { makeOutcomeSound(puzzle, solved); });
}

void pressSolveButton(benchmark::State& state, const PuzzleSet& set)
{
    timeSolveStep(state, generated(set, std::uint64_t(state.range(0)) + 1),
                  [](PuzzleState& solved) { solveComposedPuzzle(solved); });
}

struct BenchmarkSet {
    const char* name;
    void (*run)(benchmark::State&, const PuzzleSet&);
    PuzzleSet puzzles;
};

const BenchmarkSet SETS[] = {
    {"Check20FullClue", countUpToTwo, {20, 0, 0, 16}},
    {"Check20FullClueGiven", countUpToTwo, {20, 0, 60, 16}},
    {"Check20Unclued", countUpToTwo, {20, 6, 100, 16}},
    {"Check20Sparse", countUpToTwo, {20, 10, 10, 16}},
    {"Check20NoNumbers", countUpToTwo, {20, 40, 0, 16}},
    // The default fleet of a 13 x 13 board, 8 5 3 2 0, every number, no
    // given cell: many near solutions for a SAT solver to rule out.
    {"Check13Hard", countUpToTwo, {13, 0, 0, 16}},
    {"SoundFullClue10", makeDeductionsSound, {10, 0, 0, 8}},
    {"SoundFullClueGiven10", makeDeductionsSound, {10, 0, 10, 8}},
    {"SoundFullClueGiven15", makeDeductionsSound, {15, 0, 30, 8}},
    {"SoundFullClue15", makeDeductionsSound, {15, 0, 0, 8}},
    {"SoundFullClueGiven20", makeDeductionsSound, {20, 0, 60, 8}},
    {"SoundFullClue20", makeDeductionsSound, {20, 0, 0, 8}},
    {"ButtonFullClue10", pressSolveButton, {10, 0, 0, 8}},
    {"ButtonFullClueGiven10", pressSolveButton, {10, 0, 10, 8}},
};

const bool REGISTERED = [] {
    for (const BenchmarkSet& set : SETS) {
        benchmark::RegisterBenchmark(set.name, [set](benchmark::State& state) { set.run(state, set.puzzles); })
            ->DenseRange(0, set.puzzles.puzzles - 1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
