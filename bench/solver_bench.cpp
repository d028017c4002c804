// autoSolve on fixed sets of generated puzzles, one benchmark per puzzle:
// solver_bench --benchmark_filter=FullClue20 and so on. Each reports the
// outcome of its puzzle as the counter "status".
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/time_solve_step.h"
#include "solver/auto_solve.h"
#include "solver/trial_search.h"
#include "solver/working_state.h"
#include "tests/oracle/seeded_puzzles.h"

namespace {

constexpr int PUZZLES_PER_SET = 8;

// Every line of a board of this size without a number.
constexpr int allLines(int size) { return 2 * size; }

PuzzleState generated(int size, std::uint64_t seed, int uncluedLines, int givenCells)
{
    return generatePuzzle(withDefaultFleet(size, size, seed, uncluedLines, givenCells)).value().puzzle;
}

bool propagationFinishes(PuzzleState puzzle)
{
    buildWorkingState(puzzle);
    if (puzzle.solveStatus != STATUS_NONE) return false;
    propagate(puzzle);
    return puzzle.solveStatus == STATUS_NONE;
}

struct PuzzleSet {
    int size;
    int uncluedLines;
    int givenCells;
    bool propagationOnly = false;    // only puzzles that the passes alone finish
    bool columnNumbersOnly = false;  // the rows' numbers taken away
    int puzzles = PUZZLES_PER_SET;   // 1 for a puzzle that no seed changes
};

std::vector<PuzzleState> puzzlesOf(const PuzzleSet& set)
{
    std::vector<PuzzleState> puzzles;
    for (std::uint64_t seed = 1; int(puzzles.size()) < set.puzzles; ++seed) {
        PuzzleState puzzle = generated(set.size, seed, set.uncluedLines, set.givenCells);
        if (set.columnNumbersOnly) puzzle.rowClue.fill(NO_CLUE);
        if (!set.propagationOnly || propagationFinishes(puzzle)) puzzles.push_back(puzzle);
    }
    return puzzles;
}

void solvePuzzle(benchmark::State& state, const PuzzleSet& set)
{
    timeSolveStep(state, puzzlesOf(set).at(std::size_t(state.range(0))), [](PuzzleState& working) { autoSolve(working); });
}

void registerSet(const char* name, PuzzleSet set)
{
    benchmark::RegisterBenchmark(name, [set](benchmark::State& state) { solvePuzzle(state, set); })
        ->DenseRange(0, set.puzzles - 1)
        ->Unit(benchmark::kMicrosecond);
}

const bool REGISTERED = [] {
    registerSet("Propagation10", {10, 0, 40, true});
    registerSet("FullClue10", {10, 0, 0, false});
    registerSet("FullClueGiven10", {10, 0, 10, false});
    registerSet("Unclued10", {10, 3, 5, false});
    registerSet("FullClueGiven15", {15, 0, 30, false});
    registerSet("FullClue15", {15, 0, 0, false});
    registerSet("FullClueGiven20", {20, 0, 60, false});
    registerSet("Unclued20", {20, 6, 100, false});
    registerSet("FullClue20", {20, 0, 0, false});
    // Few numbers or none: the placement search runs a full solve for each
    // placement of the longest ship.
    registerSet("NoNumbers10", {10, allLines(10), 4});
    registerSet("ColumnNumbers15", {15, 0, 0, false, true});
    registerSet("HalfNumbers20", {20, allLines(20) / 2, 6});
    registerSet("NoNumbers20", {20, allLines(20), 4});
    registerSet("StartUp20", {20, allLines(20), 0, false, false, 1});  // no numbers, no given cell
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
