// The one shared puzzle: board, clues, fleet, modes, undo history and the
// solver's working tables. Plain data; every subsystem reads and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/piece_codes.h"

// Two-dimensional tables are indexed [x][y]. A ring of given sea surrounds
// the board, so a 20-cell line still has a border entry on either side.
inline constexpr int TABLE_SIZE = 22;
inline constexpr int MIN_BOARD_SIZE = 5;
inline constexpr int MAX_BOARD_SIZE = 20;
inline constexpr int MAX_MOVES = 300;
inline constexpr int FLEET_KINDS = 5;

inline constexpr int NO_CLUE = 100;

// The user's mode; the file stores it in one byte.
enum Mode : std::int8_t {
    MODE_CREATE = 0,
    MODE_SOLVE = 1,        // solving, no move since it was entered or restarted
    MODE_SOLVE_MOVES = 2,  // solving after at least one move of the player
    MODE_SOLVED = 3,       // after an automatic solve
};

// Which message the status line shows; the file stores it in one byte.
enum Status : std::int8_t {
    STATUS_NONE = 0,
    STATUS_INVALID = 1,
    STATUS_UNSOLVABLE = 2,
    STATUS_READ_ERROR = 3,
    STATUS_SOLVING = 4,
    STATUS_ALTERNATIVE = 5,
};

struct Cell {
    Piece piece;
    std::int32_t given;
    bool operator==(const Cell&) const = default;
};

// A cell of the board: x the column, y the row, both from 1.
struct BoardCell {
    int x;
    int y;
    bool operator==(const BoardCell&) const = default;
};

struct FleetEntry {
    std::int32_t count;
    std::int32_t remaining;
    bool operator==(const FleetEntry&) const = default;
};

using LineTable = std::array<std::int32_t, TABLE_SIZE>;
using CellTable = std::array<std::array<Cell, TABLE_SIZE>, TABLE_SIZE>;

struct PuzzleState {
    Mode editMode = MODE_CREATE;
    // 0: reset the board and fit the window at the next paint; 1: the next
    // paint clears the client area first; 2: painted.
    std::int8_t boardReady = 0;
    std::int8_t boardWidth = 10;
    std::int8_t boardHeight = 10;
    std::int8_t selectedItem = ITEM_FIRST_NUMBER;
    std::int8_t resizePending = 0;
    Status solveStatus = STATUS_NONE;
    std::int16_t moveCount = 0;

    LineTable colClue{};
    LineTable rowClue{};
    CellTable cells{};
    std::array<FleetEntry, FLEET_KINDS> fleet{};

    std::array<std::int8_t, MAX_MOVES> undoX{};
    std::array<std::int8_t, MAX_MOVES> undoY{};
    std::array<std::int8_t, MAX_MOVES> undoPiece{};  // item number, 0 = undecided

    std::int32_t altCellX = 0;
    std::int32_t altCellY = 0;

    // Solver working state. Every solve rebuilds it from the clues, the
    // fleet and the given cells; the puzzle file carries some of it along.
    std::int16_t unknownCells = 0;
    std::int16_t shipCellsLeft = 0;
    std::int16_t totalShipCells = 0;
    std::int16_t maxShipLength = 0;
    std::int16_t progressMade = 0;
    LineTable colUnknown{};
    LineTable rowUnknown{};
    LineTable colRemain{};
    LineTable rowRemain{};
    LineTable colNonSea{};
    LineTable rowNonSea{};
    std::int32_t uncluedColShips = 0;
    std::int32_t uncluedRowShips = 0;

    bool operator==(const PuzzleState&) const = default;
};

using FleetCounts = std::array<int, FLEET_KINDS>;

// Highest count the creation mode lets the user set for fleet entry k.
constexpr int maxFleetCount(int kind) { return kind == 0 ? 15 : 7; }

FleetCounts defaultFleet(int width, int height);

// An empty puzzle of the current size with the default fleet.
void resetPuzzle(PuzzleState& state);

// Back to the start: removes every cell the player or the solver filled.
void clearPlayerCells(PuzzleState& state);

bool isInterior(const PuzzleState& state, int x, int y);

// The status line's text (UTF-8), padded with half-width and full-width
// blanks to 44 bytes in code page 932 so that it covers any earlier message.
// Empty for a value that has no message.
const std::string& statusMessage(Status status);
