/*
 * Shapes a plain grid of ships into pieces, lists a board's ship cells and tests whether line
 * numbers can match a fleet. The functions keep no state. solutionBoard asks shapeFromNeighbours
 * about each board cell, and shipCellsOf reads such a board back.
 */
#include "exact/puzzle_rules.h"

#include "model/composed_puzzle.h"

Piece shapeFromNeighbours(const ShipGrid& ship, int x, int y)
{
    if (!ship[x][y]) return PIECE_SEA;
    // The neighbours are read without a bounds check, so a ship cell must not lie on the table's
    // edge.
    const bool left = ship[x - 1][y];
    const bool right = ship[x + 1][y];
    const bool up = ship[x][y - 1];
    const bool down = ship[x][y + 1];
    // Tested before the single neighbours, which would take a middle piece for an end.
    if ((left && right) || (up && down)) return PIECE_MIDDLE;
    if (right) return PIECE_LEFT;
    if (left) return PIECE_RIGHT;
    if (down) return PIECE_TOP;
    if (up) return PIECE_BOTTOM;
    return PIECE_SINGLE;
}

CellTable solutionBoard(const ShipGrid& ship, int width, int height)
{
    CellTable board{};
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            const bool onBoard = x >= 1 && x <= width && y >= 1 && y <= height;
            board[x][y] = onBoard ? Cell{shapeFromNeighbours(ship, x, y), 0} : Cell{PIECE_SEA, 1};
        }
    }
    return board;
}

bool numbersCanAddUp(const LineTable& clues, int lines, int length, int shipCells)
{
    int numbered = 0;
    int unnumbered = 0;
    for (int i = 1; i <= lines; ++i) {
        if (clues[i] == NO_CLUE) {
            ++unnumbered;
        } else if (lineCanHold(clues[i], length)) {
            numbered += clues[i];
        }
    }
    // With 10 ship cells, lines of 6, numbers adding to 3 and one unnumbered line, 7 cells remain
    // for 6 places: false.
    return numbered <= shipCells && shipCells - numbered <= unnumbered * length;
}


std::vector<BoardCell> shipCellsOf(const CellTable& board, int width, int height)
{
    std::vector<BoardCell> cells;
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (isShipPiece(board[x][y].piece)) cells.push_back({x, y});
        }
    }
    return cells;
}
