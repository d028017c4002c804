// The codes a cell holds and the palette items that place them: one
// vocabulary for the editor, the solver, the printed page, the generator
// and the board checker.
#pragma once

#include <cstdint>
#include <span>

// A cell's content; the file stores it as one offset byte.
enum Piece : std::int32_t {
    PIECE_UNDECIDED = 0,
    PIECE_SHIP = 10,  // ship cell of unknown shape (solver only)
    PIECE_SINGLE = 21,
    PIECE_TOP = 22,
    PIECE_BOTTOM = 23,
    PIECE_LEFT = 24,
    PIECE_RIGHT = 25,
    PIECE_MIDDLE = 26,
    PIECE_SEA = 27,
};

// Palette items: 1..7 place piece code item + 20, 8 is the blank slot,
// 9..24 stand for the numbers 0..15.
inline constexpr int ITEM_FIRST_PIECE = 1;
inline constexpr int ITEM_SEA = 7;
inline constexpr int ITEM_BLANK = 8;
inline constexpr int ITEM_FIRST_NUMBER = 9;
inline constexpr int ITEM_LAST_NUMBER = 24;

constexpr bool isPieceItem(int item) { return item >= ITEM_FIRST_PIECE && item <= ITEM_SEA; }
constexpr bool isNumberItem(int item) { return item >= ITEM_FIRST_NUMBER && item <= ITEM_LAST_NUMBER; }

// The piece an item places; item 0 stands for an undecided cell, as the
// move record stores it.
constexpr Piece pieceForItem(int item) { return item == 0 ? PIECE_UNDECIDED : Piece(item + 20); }

// The inverse of pieceForItem for the undecided cell and the pieces 21..27.
constexpr int itemForPiece(Piece piece) { return piece == PIECE_UNDECIDED ? 0 : piece - 20; }

constexpr int numberForItem(int item) { return item - ITEM_FIRST_NUMBER; }

// A ship piece whose shape is known: a one-cell ship, an end or a middle.
constexpr bool isShapedPiece(int piece) { return piece >= PIECE_SINGLE && piece <= PIECE_MIDDLE; }

// A ship cell, of known shape or not (PIECE_SHIP and the shaped pieces;
// the codes between them do not occur).
constexpr bool isShipPiece(int piece) { return piece >= PIECE_SHIP && piece <= PIECE_MIDDLE; }

// A piece the palette places: a shaped ship piece or sea.
constexpr bool isPalettePiece(int piece) { return piece >= PIECE_SINGLE && piece <= PIECE_SEA; }

// The piece of cell i (0 = the top or left end) of a straight ship of
// `length` cells.
constexpr Piece shipPieceAt(int i, int length, bool horizontal)
{
    if (length == 1) return PIECE_SINGLE;
    if (i == 0) return horizontal ? PIECE_LEFT : PIECE_TOP;
    if (i == length - 1) return horizontal ? PIECE_RIGHT : PIECE_BOTTOM;
    return PIECE_MIDDLE;
}

// A neighbour that a given shaped piece fixes: sea beyond an end or around a
// one-cell ship, a ship cell where the ship goes on.
struct ShapeNeighbour {
    int dx;
    int dy;
    bool ship;
};

inline constexpr ShapeNeighbour SINGLE_NEIGHBOURS[] = {{-1, 0, false}, {1, 0, false}, {0, -1, false}, {0, 1, false}};
inline constexpr ShapeNeighbour TOP_NEIGHBOURS[] = {{0, -1, false}, {0, 1, true}};
inline constexpr ShapeNeighbour BOTTOM_NEIGHBOURS[] = {{0, 1, false}, {0, -1, true}};
inline constexpr ShapeNeighbour LEFT_NEIGHBOURS[] = {{-1, 0, false}, {1, 0, true}};
inline constexpr ShapeNeighbour RIGHT_NEIGHBOURS[] = {{1, 0, false}, {-1, 0, true}};

// The neighbours the piece fixes besides its own ship cell, in the order
// left, right, up, down of its sea and then its ship: none for a middle,
// whose direction is open, nor for anything but a shaped piece.
constexpr std::span<const ShapeNeighbour> shapeNeighbours(int piece)
{
    switch (piece) {
    case PIECE_SINGLE: return SINGLE_NEIGHBOURS;
    case PIECE_TOP: return TOP_NEIGHBOURS;
    case PIECE_BOTTOM: return BOTTOM_NEIGHBOURS;
    case PIECE_LEFT: return LEFT_NEIGHBOURS;
    case PIECE_RIGHT: return RIGHT_NEIGHBOURS;
    default: return {};
    }
}

// A piece in a word, as the tool's output and the benchmark's facts name it:
// sea, single, top, bottom, left, right, middle; ship for a ship cell of
// open shape.
constexpr const char* pieceWord(int piece)
{
    switch (piece) {
    case PIECE_SEA: return "sea";
    case PIECE_SINGLE: return "single";
    case PIECE_TOP: return "top";
    case PIECE_BOTTOM: return "bottom";
    case PIECE_LEFT: return "left";
    case PIECE_RIGHT: return "right";
    case PIECE_MIDDLE: return "middle";
    default: return "ship";
    }
}
