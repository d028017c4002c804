// Rules of the puzzle that the SAT encoding and the direct search share.
#pragma once

#include <array>
#include <vector>

#include "model/puzzle_state.h"

using ShipGrid = std::array<std::array<bool, TABLE_SIZE>, TABLE_SIZE>;

// The piece a cell shows, read from which of its neighbours are ships.
Piece shapeFromNeighbours(const ShipGrid& ship, int x, int y);

// The board of a solution: every cell of the width x height board sea or a
// shaped ship piece with given 0, the ring around it given sea.
CellTable solutionBoard(const ShipGrid& ship, int width, int height);

// Whether the numbers of one direction's lines (`lines` lines of `length`
// cells) can add up to the fleet's ship cells, the lines without a number
// taking the rest.
bool numbersCanAddUp(const LineTable& clues, int lines, int length, int shipCells);

// The ship cells (of any shape) of the width x height board, in scan order
// (x in the outer loop, y in the inner). Every solution has as many as the
// fleet, so another solution has sea on one of a solution's ship cells.
std::vector<BoardCell> shipCellsOf(const CellTable& board, int width, int height);
