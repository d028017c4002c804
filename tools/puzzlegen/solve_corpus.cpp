// tavrolin-solve-corpus: solves a fixed corpus of seeded puzzles and prints
// one line per puzzle with everything the solve leaves behind, so that two
// builds of the solver can be compared line by line (diff their outputs).
// A line: the puzzle's id, solveStatus, the alternative cell, a digest of
// the cells and a digest of the working tables the puzzle file stores.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "solver/auto_solve.h"
#include "tools/puzzlegen/puzzle_generator.h"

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

void solveOne(int width, int height, const Variant& variant, std::uint64_t seed)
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
    PuzzleState state = generated->puzzle;
    autoSolve(state);
    std::printf("status %d alt %d %d cells %016llx tables %016llx\n", state.solveStatus, state.altCellX,
                state.altCellY, static_cast<unsigned long long>(cellsDigest(state)),
                static_cast<unsigned long long>(tablesDigest(state)));
    std::fflush(stdout);
}

}  // namespace

int main()
{
    // Square boards and a few long ones, 5 to 20 cells a side.
    for (int size = MIN_BOARD_SIZE; size <= MAX_BOARD_SIZE; ++size) {
        const int heights[] = {size, MIN_BOARD_SIZE + (size * 7) % (MAX_BOARD_SIZE - MIN_BOARD_SIZE + 1)};
        for (const int height : heights) {
            for (const Variant& variant : VARIANTS) {
                const bool slow = variant.givenPercent == 0 && size * height >= LARGE_BOARD_CELLS;
                const int seeds = slow ? 2 : 8;
                for (int seed = 1; seed <= seeds; ++seed) solveOne(size, height, variant, std::uint64_t(seed));
            }
        }
    }
    return EXIT_SUCCESS;
}
