// The puzzle as its composer made it (the board's size, the fleet, the line
// numbers and the given cells), apart from everything else a state holds:
// the player's pieces, the modes, the move record, the solver's tables.
// Every exact question, the analysis cache and the puzzle maker ask about
// this; the rules of its parts that more than one solver needs live here.
#pragma once

#include <vector>

#include "model/puzzle_state.h"

struct ComposedPuzzle {
    int width = 10;
    int height = 10;
    FleetCounts fleet{};
    // Entries 1 .. width (height) hold the lines' numbers or NO_CLUE; the
    // entries beyond the board hold NO_CLUE.
    LineTable colClue{};
    LineTable rowClue{};
    // The given cells (given 1); every other cell of the board undecided
    // with given 0; the ring around the board given sea.
    CellTable cells{};

    bool operator==(const ComposedPuzzle&) const = default;

    // The ship cells of the whole fleet (a negative count adds none).
    int shipCells() const;
    bool onBoard(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
};

// The composed part of a state.
ComposedPuzzle composedPart(const PuzzleState& state);

// A state in creation mode that holds the composed puzzle and nothing else,
// as the load of such a puzzle saved in creation mode leaves it: the next
// paint fits the window to it.
PuzzleState creationState(const ComposedPuzzle& composed);

// Whether a line of `length` cells can hold `number` ship cells.
constexpr bool lineCanHold(int number, int length) { return number >= 0 && number <= length; }

// A piece on a cell of the board.
struct PlacedPiece {
    BoardCell cell;
    Piece piece;
    bool operator==(const PlacedPiece&) const = default;
};

// The cells of the board that are neither given nor undecided, in scan
// order (x in the outer loop): the player's pieces, and after an automatic
// solve its answer, which may hold ship cells of unsettled shape.
std::vector<PlacedPiece> filledCells(const PuzzleState& state);

// The player's pieces: the filled cells that hold a piece of the palette.
std::vector<PlacedPiece> playerPieces(const PuzzleState& state);
