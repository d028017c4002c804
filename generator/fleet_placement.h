// Random placements of a fleet on an empty board, for the puzzle maker and
// the seeded test puzzles: the same random stream gives the same placement
// on every machine.
#pragma once

#include <optional>

#include "generator/seeded_random.h"
#include "model/composed_puzzle.h"

// Places the ships longest first, each at the first of up to 400 random
// positions and directions where it touches no ship, and starts again on
// an empty board, up to 200 times, when a ship finds no place. Quick for
// the usual fleets; nothing when every round failed, which happens on a
// fleet that fills the board tightly and does not mean it cannot fit.
// The board: every interior cell sea or a shaped piece, the ring given sea.
std::optional<CellTable> scatterFleet(int width, int height, const FleetCounts& fleet, SeededRandom& random);

// Whether the fleet can fit at all by the plain count of room: a ship of n
// cells with the cells right of and below it takes 2 (n + 1) cells of a
// board one larger each way, and those of ships that do not touch never
// overlap. False means the fleet cannot fit; true leaves it open.
bool fleetHasRoom(int width, int height, const FleetCounts& fleet);

struct PlacementSearch {
    std::optional<CellTable> board;  // every interior cell sea or a shaped piece, the ring given sea
    bool exhausted = false;          // every placement was tried: the fleet does not fit
};

// Places the ships longest first, each at a random place where it fits
// (the ships of one length in board order, so no placement is tried twice
// in another order), going back when a ship finds no place or the room left
// is too small for the ships left. Gives up after trying `budget` ship
// positions.
PlacementSearch placeFleetAtRandom(int width, int height, const FleetCounts& fleet, SeededRandom& random,
                                   long budget);

// Writes the pieces of a ship of `length` cells from (x, y) rightwards, or
// downwards when vertical.
void putShip(CellTable& board, int x, int y, int length, bool vertical);

// Gives every line of the puzzle the number of ship cells the solution has there.
void writeLineNumbers(ComposedPuzzle& puzzle, const CellTable& solution);
