// A seeded generator of puzzles with a known solution: it hides a random
// legal fleet, writes the line numbers and gives some cells. The same seed
// gives the same puzzle on every machine.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/composed_puzzle.h"

struct GeneratorOptions {
    int width = 10;
    int height = 10;
    FleetCounts fleet = {4, 3, 2, 1, 0};
    std::uint64_t seed = 1;
    int uncluedLines = 0;  // lines (columns and rows together) left without a number
    int givenCells = 0;    // cells of the solution given, ship pieces or sea
};

struct GeneratedPuzzle {
    PuzzleState puzzle;  // solving mode, no player's piece on the board
    CellTable solution;  // every interior cell sea or a shaped piece
};

// Options for a board with the program's default fleet for its size.
GeneratorOptions withDefaultFleet(int width, int height, std::uint64_t seed, int uncluedLines = 0,
                                  int givenCells = 0);

// Nothing when the fleet could not be placed on the board.
std::optional<GeneratedPuzzle> generatePuzzle(const GeneratorOptions& options);

// A small deterministic random source (splitmix64).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int bound);  // 0 .. bound - 1
private:
    std::uint64_t state_;
};

// Puts the items in a random order drawn from `random` (Fisher-Yates, so
// the same stream gives the same order everywhere).
template <typename T>
void shuffle(std::vector<T>& items, SeededRandom& random)
{
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[std::size_t(random.below(int(i)))]);
}

// Writes the pieces of a ship of `length` cells from (x, y) rightwards, or
// downwards when vertical.
void putShip(CellTable& board, int x, int y, int length, bool vertical);

// Gives every line of the puzzle the number of ship cells the solution has there.
void writeLineNumbers(ComposedPuzzle& puzzle, const CellTable& solution);
