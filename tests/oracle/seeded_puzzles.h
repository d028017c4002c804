// Seeded test puzzles with a known solution, for the tests, benchmarks and tools.
// The generator hides a random legal fleet, writes the line numbers and
// gives some cells. The same seed gives the same puzzle on every machine.
#pragma once

#include <cstdint>
#include <optional>

#include "model/puzzle_state.h"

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
