// tavrolin-solve-corpus: solves a fixed corpus of seeded puzzles and prints
// one line per puzzle with everything the solve leaves behind, so that two
// builds of the solver can be compared line by line (diff their outputs).
// A line: the puzzle's id, solveStatus, the alternative cell, a digest of
// the cells and a digest of the working tables the puzzle file stores.
// After the generated puzzles come boards with few numbers or none, the
// ones that keep the placement search busiest.
// The solve is the solve button's, whose outcome the exact solver makes
// true; with --deductions it is the deductions' own, to compare changes to
// the deductions byte for byte.
//
// tavrolin-solve-corpus [--deductions] --random FIRST COUNT does the same for COUNT random
// puzzles from seed FIRST on, some of them broken: numbers, given cells or
// a fleet that do not agree with the hidden ships. A few of these would
// take the solver minutes; a solve stopped at the time limit prints
// "over the time limit" instead of its outcome.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "generator/seeded_random.h"
#include "play/solve_button.h"
#include "solver/deductions.h"
#include "tests/oracle/seeded_puzzles.h"

namespace {

// FNV-1a over 32-bit values, byte by byte.
class Digest {
public:
    void add(std::int32_t value)
    {
        auto bits = std::uint32_t(value);
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ (bits & 0xffU)) * 0x100000001b3ULL;
            bits >>= 8;
        }
    }
    template <typename Table>
    void addAll(const Table& table)
    {
        for (const auto value : table) add(value);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::uint64_t cellsDigest(const PuzzleState& state)
{
    Digest digest;
    for (const auto& column : state.cells) {
        for (const Cell& cell : column) {
            digest.add(cell.piece);
            digest.add(cell.given);
        }
    }
    return digest.value();
}

std::uint64_t tablesDigest(const PuzzleState& state)
{
    Digest digest;
    digest.add(state.unknownCells);
    digest.add(state.shipCellsLeft);
    digest.addAll(state.colRemain);
    digest.addAll(state.rowRemain);
    digest.addAll(state.colUnknown);
    digest.addAll(state.rowUnknown);
    digest.addAll(state.colNonSea);
    digest.addAll(state.rowNonSea);
    digest.add(state.uncluedColShips);
    digest.add(state.uncluedRowShips);
    for (const FleetEntry& entry : state.fleet) digest.add(entry.remaining);
    return digest.value();
}

// Full clues, some unclued lines, some given cells, and both together.
struct Variant {
    int uncluedPercent;  // of the lines
    int givenPercent;    // of the cells
};
constexpr Variant VARIANTS[] = {{0, 0}, {15, 0}, {0, 12}, {10, 6}};

// Boards without given cells of this many cells or more take the longest;
// fewer seeds.
constexpr int LARGE_BOARD_CELLS = 12 * 12;

// The options' fleet, halved until it fits: a long narrow board cannot
// hold the default fleet its longer side calls for.
std::optional<GeneratedPuzzle> generateFitting(GeneratorOptions& options)
{
    for (;;) {
        auto generated = generatePuzzle(options);
        if (generated) return generated;
        int ships = 0;
        for (int& count : options.fleet) ships += (count /= 2);
        if (ships == 0) return std::nullopt;
    }
}

constexpr auto RANDOM_TIME_LIMIT = std::chrono::seconds(5);

// solveComposedPuzzle or the deductions' own solve.
using Solve = std::optional<StopReason> (*)(PuzzleState& state, const CancelToken* cancel);

std::optional<StopReason> deductionsAlone(PuzzleState& state, const CancelToken* cancel)
{
    return runDeductions(state, DeductionDepth::Placements, {cancel});
}

// Solves; a solve still running at the time limit is stopped. False when it
// was.
bool solveWithin(PuzzleState& state, Solve solve, std::chrono::seconds limit)
{
    CancelToken cancel;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, limit, [&] { return done; })) cancel.cancel();
    });
    const std::optional<StopReason> stopped = solve(state, &cancel);
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watch.join();
    return !stopped;
}

void solveAndPrint(PuzzleState state, Solve solve, std::optional<std::chrono::seconds> limit = std::nullopt)
{
    if (limit && !solveWithin(state, solve, *limit)) {
        std::printf("over the time limit\n");
        std::fflush(stdout);
        return;
    }
    if (!limit) solve(state, nullptr);
    std::printf("status %d alt %d %d cells %016llx tables %016llx\n", state.solveStatus, state.altCellX,
                state.altCellY, static_cast<unsigned long long>(cellsDigest(state)),
                static_cast<unsigned long long>(tablesDigest(state)));
    std::fflush(stdout);
}

void solveOne(int width, int height, const Variant& variant, std::uint64_t seed, Solve solve)
{
    GeneratorOptions options = withDefaultFleet(width, height, seed, (width + height) * variant.uncluedPercent / 100,
                                                width * height * variant.givenPercent / 100);
    const auto generated = generateFitting(options);
    std::printf("%dx%d-u%d-g%d-s%llu ", width, height, options.uncluedLines, options.givenCells,
                static_cast<unsigned long long>(seed));
    if (options.fleet != defaultFleet(width, height)) {
        std::printf("fleet %d%d%d%d%d ", options.fleet[0], options.fleet[1], options.fleet[2], options.fleet[3],
                    options.fleet[4]);
    }
    if (!generated) {
        std::printf("no-puzzle\n");
        return;
    }
    solveAndPrint(generated->puzzle, solve);
}

// Boards with few numbers, where the placement search runs a full solve
// with trials for each placement: the start-up puzzle (no numbers, no given
// cells) at several sizes, then generated ones with most numbers missing.
struct FewNumbersCase {
    int width, height;
    int uncluedLines;
    int givenCells;
    bool columnNumbersOnly;  // every row number taken away after generating
    int seeds;
};
constexpr FewNumbersCase FEW_NUMBERS_CASES[] = {
    {10, 10, 20, 4, false, 2}, {10, 10, 20, 8, false, 2}, {12, 12, 20, 6, false, 2},
    {13, 13, 20, 0, false, 2}, {15, 15, 0, 0, true, 3},   {15, 15, 0, 10, true, 2},
    {20, 20, 20, 6, false, 3}, {20, 20, 30, 0, false, 2}, {20, 20, 0, 0, true, 2},
};
constexpr int STARTUP_SIZES[][2] = {{5, 5},   {6, 6},   {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11},
                                    {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18},
                                    {19, 19}, {20, 20}, {20, 8},  {7, 20},  {12, 17}};

void solveStartUpPuzzle(int width, int height, Solve solve)
{
    PuzzleState state;
    state.boardWidth = std::int8_t(width);
    state.boardHeight = std::int8_t(height);
    resetPuzzle(state);
    state.editMode = MODE_SOLVE;
    std::printf("startup-%dx%d ", width, height);
    solveAndPrint(state, solve);
}

void solveFewNumbers(const FewNumbersCase& shape, std::uint64_t seed, Solve solve)
{
    const auto generated =
        generatePuzzle(withDefaultFleet(shape.width, shape.height, seed, shape.uncluedLines, shape.givenCells));
    std::printf("few-%dx%d-u%d-g%d%s-s%llu ", shape.width, shape.height, shape.uncluedLines, shape.givenCells,
                shape.columnNumbersOnly ? "-columns" : "", static_cast<unsigned long long>(seed));
    if (!generated) {
        std::printf("no-puzzle\n");
        return;
    }
    PuzzleState state = generated->puzzle;
    if (shape.columnNumbersOnly) state.rowClue.fill(NO_CLUE);
    solveAndPrint(state, solve);
}

void setClue(PuzzleState& state, int line, int value)
{
    if (line <= state.boardWidth) {
        state.colClue[line] = value;
    } else {
        state.rowClue[line - state.boardWidth] = value;
    }
}

// A puzzle the loader accepts: mostly small boards, a fleet of the board's
// default or random, and sometimes numbers, given cells or fleet counts
// changed after the ships were hidden.
void solveRandom(std::uint64_t seed, Solve solve)
{
    SeededRandom random(seed);
    const int largest = random.below(4) == 0 ? MAX_BOARD_SIZE : 11;
    const int width = MIN_BOARD_SIZE + random.below(largest - MIN_BOARD_SIZE + 1);
    const int height = MIN_BOARD_SIZE + random.below(largest - MIN_BOARD_SIZE + 1);
    const int lines = width + height;
    GeneratorOptions options = withDefaultFleet(width, height, random.next(),
                                                random.below(3) == 0 ? random.below(lines + 1) : random.below(3),
                                                random.below(3) == 0 ? 0 : random.below(width * height / 2));
    if (random.below(3) == 0) {
        for (int k = 0; k < FLEET_KINDS; ++k) options.fleet[k] = random.below(k == 0 ? 6 : 4);
    }
    std::printf("random-%llu %dx%d ", static_cast<unsigned long long>(seed), width, height);
    const auto generated = generateFitting(options);
    if (!generated) {
        std::printf("no-puzzle\n");
        return;
    }
    PuzzleState state = generated->puzzle;
    if (random.below(4) == 0) {
        for (int n = 1 + random.below(3); n > 0; --n) setClue(state, 1 + random.below(lines), random.below(16));
    }
    if (random.below(5) == 0) {
        for (int n = 1 + random.below(3); n > 0; --n) {
            const Piece piece = random.below(2) == 0 ? PIECE_SEA : pieceForItem(1 + random.below(6));
            state.cells[1 + random.below(width)][1 + random.below(height)] = Cell{piece, 1};
        }
    }
    if (random.below(4) == 0) {
        FleetEntry& entry = state.fleet[random.below(FLEET_KINDS)];
        entry.count = std::max(0, entry.count + (random.below(2) == 0 ? 1 : -1));
    }
    solveAndPrint(state, solve, RANDOM_TIME_LIMIT);
}

}  // namespace

int main(int argc, char** argv)
{
    // The puzzles of the corpus have no player's piece and no status, so
    // that the deductions' solve is the solve button's without its last step.
    const bool deductions = argc > 1 && std::strcmp(argv[1], "--deductions") == 0;
    const Solve solve = deductions ? deductionsAlone : Solve(solveComposedPuzzle);
    const int first = deductions ? 2 : 1;
    if (argc == first + 3 && std::strcmp(argv[first], "--random") == 0) {
        char* end1 = nullptr;
        char* end2 = nullptr;
        const auto from = std::strtoull(argv[first + 1], &end1, 10);
        const auto count = std::strtoull(argv[first + 2], &end2, 10);
        if (*end1 == '\0' && *end2 == '\0') {
            for (auto seed = from; seed < from + count; ++seed) solveRandom(seed, solve);
            return EXIT_SUCCESS;
        }
    }
    if (argc != first) {
        std::fprintf(stderr, "usage: tavrolin-solve-corpus [--deductions] [--random FIRST COUNT]\n");
        return 2;
    }
    // Square boards and a few long ones, 5 to 20 cells a side.
    for (int size = MIN_BOARD_SIZE; size <= MAX_BOARD_SIZE; ++size) {
        const int heights[] = {size, MIN_BOARD_SIZE + (size * 7) % (MAX_BOARD_SIZE - MIN_BOARD_SIZE + 1)};
        for (const int height : heights) {
            for (const Variant& variant : VARIANTS) {
                const bool slow = variant.givenPercent == 0 && size * height >= LARGE_BOARD_CELLS;
                const int seeds = slow ? 2 : 8;
                for (int seed = 1; seed <= seeds; ++seed) solveOne(size, height, variant, std::uint64_t(seed), solve);
            }
        }
    }
    for (const auto& size : STARTUP_SIZES) solveStartUpPuzzle(size[0], size[1], solve);
    for (const FewNumbersCase& shape : FEW_NUMBERS_CASES) {
        for (int seed = 1; seed <= shape.seeds; ++seed) solveFewNumbers(shape, std::uint64_t(seed), solve);
    }
    return EXIT_SUCCESS;
}
