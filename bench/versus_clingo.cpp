// The check (countUpToTwoSolutions, as tavrolin-cli check asks it) beside
// clingo, a general-purpose answer-set solver, on the same puzzles: one
// benchmark per puzzle times the check in process; before it, clingo runs
// the encoding of bench/clingo/ships.lp on the puzzle's facts three times
// as a process, asked for two answers. The counters: "clingo_ms", clingo's
// own total time (parsing, grounding, solving; its process start not
// included) and "clingo_cpu_ms" its CPU time, of its run of least CPU time;
// "ratio", the check's mean CPU time over clingo's; and "solutions".
// A puzzle on which the two counts differ fails with an error. Without
// clingo on the path the check is timed alone, after a note.
//
// The sets: boards like CSPLib's hard Solitaire Battleships instances
// (12 x 12 and 13 x 13, a fleet of 4 1 3 4 4 or 3 1 4 4 4 ships of length 1
// to 5, every number, no given cell; the Unique sets take the seeds of the
// first 200 whose puzzle has one solution), then exact_bench's and solver_bench's
// sets and the start-up 20 x 20 (no number, no given cell).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

#include "exact/solution_count.h"
#include "tests/oracle/seeded_puzzles.h"

namespace {

struct PuzzleSet {
    const char* name;
    int width, height;
    FleetCounts fleet;  // all zero: the board's default fleet
    int uncluedLines;
    int givenCells;
    int puzzles;  // seeds 1 to this
    bool columnNumbersOnly = false;
    bool uniqueOnly = false;  // seeds whose puzzle has one solution, `puzzles` of them
};

constexpr FleetCounts DEFAULT{};
constexpr int MAX_SEED = 200;  // of the Unique sets

const PuzzleSet SETS[] = {
    {"Hard12Fleet41344", 12, 12, {4, 1, 3, 4, 4}, 0, 0, 4},
    {"Hard13Fleet41344", 13, 13, {4, 1, 3, 4, 4}, 0, 0, 4},
    {"Hard13Fleet31444", 13, 13, {3, 1, 4, 4, 4}, 0, 0, 4},
    {"Unique12Fleet41344", 12, 12, {4, 1, 3, 4, 4}, 0, 0, 4, false, true},
    {"Unique13Fleet41344", 13, 13, {4, 1, 3, 4, 4}, 0, 0, 4, false, true},
    {"Unique13Fleet31444", 13, 13, {3, 1, 4, 4, 4}, 0, 0, 4, false, true},
    {"Check13Hard", 13, 13, DEFAULT, 0, 0, 8},
    {"Check20FullClue", 20, 20, DEFAULT, 0, 0, 8},
    {"Check20FullClueGiven", 20, 20, DEFAULT, 0, 60, 8},
    {"Check20Unclued", 20, 20, DEFAULT, 6, 100, 8},
    {"Check20Sparse", 20, 20, DEFAULT, 10, 10, 8},
    {"Check20NoNumbers", 20, 20, DEFAULT, 40, 0, 8},
    {"FullClue10", 10, 10, DEFAULT, 0, 0, 8},
    {"Unclued10", 10, 10, DEFAULT, 3, 5, 8},
    {"NoNumbers10", 10, 10, DEFAULT, 20, 4, 8},
    {"FullClue15", 15, 15, DEFAULT, 0, 0, 8},
    {"ColumnNumbers15", 15, 15, DEFAULT, 0, 0, 8, true},
    {"HalfNumbers20", 20, 20, DEFAULT, 20, 6, 8},
    {"NoNumbers20", 20, 20, DEFAULT, 40, 4, 8},
};

std::optional<ComposedPuzzle> puzzleOf(const PuzzleSet& set, std::uint64_t seed)
{
    GeneratorOptions options = withDefaultFleet(set.width, set.height, seed, set.uncluedLines, set.givenCells);
    if (set.fleet != DEFAULT) options.fleet = set.fleet;
    auto generated = generatePuzzle(options);
    if (!generated) return std::nullopt;
    if (set.columnNumbersOnly) generated->puzzle.rowClue.fill(NO_CLUE);
    return composedPart(generated->puzzle);
}

ComposedPuzzle startUpPuzzle(int size)
{
    PuzzleState state;
    state.boardWidth = std::int8_t(size);
    state.boardHeight = std::int8_t(size);
    resetPuzzle(state);
    return composedPart(state);
}

std::string factsOf(const ComposedPuzzle& puzzle)
{
    std::string facts = "width(" + std::to_string(puzzle.width) + "). height(" + std::to_string(puzzle.height) + ").\n";
    for (int k = 0; k < FLEET_KINDS; ++k) {
        facts += "fleet(" + std::to_string(k + 1) + ", " + std::to_string(puzzle.fleet[k]) + ").\n";
    }
    for (int x = 1; x <= puzzle.width; ++x) {
        if (puzzle.colClue[x] != NO_CLUE) facts += "column(" + std::to_string(x) + ", " + std::to_string(puzzle.colClue[x]) + ").\n";
    }
    for (int y = 1; y <= puzzle.height; ++y) {
        if (puzzle.rowClue[y] != NO_CLUE) facts += "row(" + std::to_string(y) + ", " + std::to_string(puzzle.rowClue[y]) + ").\n";
    }
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            const Cell& cell = puzzle.cells[x][y];
            if (cell.given != 1 || cell.piece == PIECE_UNDECIDED) continue;
            facts += "given(" + std::to_string(x) + ", " + std::to_string(y) + ", " + pieceWord(cell.piece) + ").\n";
        }
    }
    return facts;
}

struct ClingoRun {
    int models = 0;  // 2 for "2+"
    double seconds = 0;     // its own total time
    double cpuSeconds = 0;  // its own CPU time
};

// Runs clingo on the encoding and the facts, asked for two answer sets.
std::optional<ClingoRun> runClingo(const std::string& facts)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tavrolin-versus-clingo-" + std::to_string(getpid()) + ".lp");
    std::ofstream(file) << facts;
    const std::string command = "clingo " TAVROLIN_CLINGO_ENCODING " " + file.string() + " -n 2 -q 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return std::nullopt;
    std::optional<ClingoRun> run;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), int(line.size()), out) != nullptr) {
        const std::string text = line.data();
        const auto value = text.find(':');
        if (value == std::string::npos) continue;
        if (text.starts_with("Models")) {
            if (!run) run = ClingoRun{};
            run->models = std::min(2, std::stoi(text.substr(value + 1)));
        } else if (text.starts_with("Time") && run) {
            run->seconds = std::stod(text.substr(value + 1));
        } else if (text.starts_with("CPU Time") && run) {
            run->cpuSeconds = std::stod(text.substr(value + 1));
        }
    }
    pclose(out);
    std::filesystem::remove(file);
    return run;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

bool clingoPresent()
{
    FILE* out = popen("clingo --version 2>/dev/null", "r");
    if (out == nullptr) return false;
    std::array<char, 256> line{};
    bool answered = false;
    while (std::fgets(line.data(), int(line.size()), out) != nullptr) answered = true;
    return pclose(out) == 0 && answered;
}

const bool CLINGO = clingoPresent();

void checkBesideClingo(benchmark::State& state, const ComposedPuzzle& puzzle)
{
    std::optional<ClingoRun> best;
    if (CLINGO) {
        const std::string facts = factsOf(puzzle);
        for (int run = 0; run < 3; ++run) {
            const std::optional<ClingoRun> clingo = runClingo(facts);
            if (!clingo) {
                state.SkipWithError("clingo gave no answer");
                return;
            }
            if (!best || clingo->cpuSeconds < best->cpuSeconds) best = clingo;
        }
    }
    std::size_t solutions = 0;
    double cpuSpent = 0;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        solutions = countUpToTwoSolutions(puzzle).solutions.size();
        cpuSpent += processCpuSeconds() - start;
        benchmark::DoNotOptimize(solutions);
    }
    state.counters["solutions"] = double(solutions);
    if (!best) return;
    if (best->models != int(solutions)) {
        state.SkipWithError(("clingo counts " + std::to_string(best->models) + " solutions").c_str());
        return;
    }
    state.counters["clingo_ms"] = best->seconds * 1000;
    state.counters["clingo_cpu_ms"] = best->cpuSeconds * 1000;
    // CPU times: the machine may be shared. clingo prints its time to the
    // millisecond.
    state.counters["ratio"] = cpuSpent / double(state.iterations()) / std::max(best->cpuSeconds, 0.001);
}

void registerPuzzle(const std::string& name, const ComposedPuzzle& puzzle)
{
    benchmark::RegisterBenchmark(name.c_str(), [puzzle](benchmark::State& state) { checkBesideClingo(state, puzzle); })
        ->Unit(benchmark::kMillisecond);
}

const bool REGISTERED = [] {
    if (!CLINGO) std::cerr << "note: clingo is not on the path; the check is timed alone\n";
    for (const PuzzleSet& set : SETS) {
        int registered = 0;
        for (int seed = 1; registered < set.puzzles && seed <= MAX_SEED; ++seed) {
            const auto puzzle = puzzleOf(set, std::uint64_t(seed));
            if (!puzzle || (set.uniqueOnly && countExactSolutions(*puzzle, 2).solutions.size() != 1)) continue;
            registerPuzzle(std::string(set.name) + "/" + std::to_string(seed), *puzzle);
            ++registered;
        }
    }
    registerPuzzle("StartUp20", startUpPuzzle(20));
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
