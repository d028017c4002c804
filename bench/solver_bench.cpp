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

// The slowest puzzles of tavrolin-solve-corpus outside the sets above, by
// their names there: a generated puzzle of width x height with
// `uncluedLines` lines unclued and `givenCells` cells given, or with the row
// numbers taken away.
struct CorpusPuzzle {
    const char* name;
    int width, height;
    std::uint64_t seed;
    int uncluedLines, givenCells;
    bool columnNumbersOnly;
};
constexpr CorpusPuzzle SLOW_CORPUS_PUZZLES[] = {
    {"Corpus/few-20x20-u30-g0-s1", 20, 20, 1, 30, 0, false},
    {"Corpus/few-20x20-u30-g0-s2", 20, 20, 2, 30, 0, false},
    {"Corpus/few-20x20-u20-g6-s3", 20, 20, 3, 20, 6, false},
    {"Corpus/few-15x15-u0-g10-columns-s2", 15, 15, 2, 0, 10, true},
    {"Corpus/14x7-u3-g0-s8", 14, 7, 8, 3, 0, false},
    {"Corpus/8x13-u0-g0-s1", 8, 13, 1, 0, 0, false},
};

void registerCorpusPuzzle(const CorpusPuzzle& corpus)
{
    benchmark::RegisterBenchmark(corpus.name, [corpus](benchmark::State& state) {
        const GeneratorOptions options =
            withDefaultFleet(corpus.width, corpus.height, corpus.seed, corpus.uncluedLines, corpus.givenCells);
        PuzzleState puzzle = generatePuzzle(options).value().puzzle;
        if (corpus.columnNumbersOnly) puzzle.rowClue.fill(NO_CLUE);
        timeSolveStep(state, puzzle, [](PuzzleState& working) { autoSolve(working); });
    })->Unit(benchmark::kMicrosecond);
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
    for (const CorpusPuzzle& corpus : SLOW_CORPUS_PUZZLES) registerCorpusPuzzle(corpus);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
