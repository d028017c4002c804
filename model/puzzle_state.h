// The one shared puzzle: board, clues, fleet, modes, undo history and the
// solver's working tables. Plain data; every subsystem reads and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Two-dimensional tables are indexed [x][y]. A ring of given sea surrounds
// the board, so a 20-cell line still has a border entry on either side.
inline constexpr int TABLE_SIZE = 22;
inline constexpr int MIN_BOARD_SIZE = 5;
inline constexpr int MAX_BOARD_SIZE = 20;
inline constexpr int MAX_MOVES = 300;
inline constexpr int FLEET_KINDS = 5;

inline constexpr int PIECE_UNDECIDED = 0;
inline constexpr int PIECE_SHIP = 10;  // ship cell of unknown shape (solver only)
inline constexpr int PIECE_SINGLE = 21;
inline constexpr int PIECE_TOP = 22;
inline constexpr int PIECE_BOTTOM = 23;
inline constexpr int PIECE_LEFT = 24;
inline constexpr int PIECE_RIGHT = 25;
inline constexpr int PIECE_MIDDLE = 26;
inline constexpr int PIECE_SEA = 27;

inline constexpr int NO_CLUE = 100;

inline constexpr int MODE_CREATE = 0;
inline constexpr int MODE_SOLVE = 1;
inline constexpr int MODE_SOLVE_MOVES = 2;
inline constexpr int MODE_SOLVED = 3;

inline constexpr int STATUS_NONE = 0;
inline constexpr int STATUS_INVALID = 1;
inline constexpr int STATUS_UNSOLVABLE = 2;
inline constexpr int STATUS_READ_ERROR = 3;
inline constexpr int STATUS_SOLVING = 4;
inline constexpr int STATUS_ALTERNATIVE = 5;

// Palette items: 1..7 place piece code item + 20, 8 is the blank slot,
// 9..24 stand for the numbers 0..15.
inline constexpr int ITEM_FIRST_PIECE = 1;
inline constexpr int ITEM_SEA = 7;
inline constexpr int ITEM_BLANK = 8;
inline constexpr int ITEM_FIRST_NUMBER = 9;
inline constexpr int ITEM_LAST_NUMBER = 24;

constexpr int pieceForItem(int item) { return item + 20; }
constexpr int numberForItem(int item) { return item - ITEM_FIRST_NUMBER; }

struct Cell {
    std::int32_t piece;
    std::int32_t given;
    bool operator==(const Cell&) const = default;
};

struct FleetEntry {
    std::int32_t count;
    std::int32_t remaining;
    bool operator==(const FleetEntry&) const = default;
};

using LineTable = std::array<std::int32_t, TABLE_SIZE>;
using CellTable = std::array<std::array<Cell, TABLE_SIZE>, TABLE_SIZE>;

struct PuzzleState {
    std::int8_t editMode = MODE_CREATE;
    // 0: reset the board and fit the window at the next paint; 1: the next
    // paint clears the client area first; 2: painted.
    std::int8_t boardReady = 0;
    std::int8_t boardWidth = 10;
    std::int8_t boardHeight = 10;
    std::int8_t selectedItem = ITEM_FIRST_NUMBER;
    std::int8_t resizePending = 0;
    std::int8_t solveStatus = STATUS_NONE;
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
const std::string& statusMessage(int status);
