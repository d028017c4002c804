// The player's hint: a wrong piece first; otherwise the next cell that the
// program's deductions decide from the board as it is (the composed puzzle
// and the player's pieces), in the order they run, with what goes there and
// why; where they decide nothing, a cell that the full search proves.
// Every cell a hint gives is a fact: the exact solver confirms it.
#pragma once

#include <string>
#include <vector>

#include "play/puzzle_analysis.h"

enum class HintReason {
    AroundShip,           // sea beside or at the corner of a ship piece
    ShipGoesOn,           // ship ahead of an end piece or beside a middle
    FleetFound,           // every ship of the fleet is on the board: the rest is sea
    LineSatisfied,        // the line's number is reached: the rest is sea
    LineFull,             // a line without a number can take no more ships
    AllShipsPlaced,       // as many undecided cells as ship cells left: all ships
    LineNeedsAll,         // the line needs every undecided cell it has
    OneSpareCell,         // the line has just one more sea cell among its non-sea cells
    MiddleDirection,      // the direction of a middle piece
    FleetSlots,           // the longest ships left fit in no other place
    ShipShape,            // the shape of a ship cell
    SeaLeadsToContradiction,   // sea there contradicts the rules: a ship
    ShipLeadsToContradiction,  // a ship there contradicts the rules: sea
    FullSearch,           // proved by the full search
};

struct Hint {
    enum Kind {
        WrongPieces,     // `wrong` holds the pieces no solution has
        PiecesConflict,  // each piece is in some solution, but no solution has them all
        Cell,            // `cell`, `piece` and `reason`
        Solved,          // the board is complete and a solution
        NotUnique,       // no undecided cell is the same in every solution
        NoSolution,      // the composed puzzle has none
    };
    Kind kind = NotUnique;
    std::vector<BoardCell> wrong;
    BoardCell cell{0, 0};
    Piece piece = PIECE_UNDECIDED;
    HintReason reason = HintReason::FullSearch;
    bool alongColumn = false;  // for the reasons of a line: the column, else the row
};

// Reads the puzzle only. The analysis of the composed puzzle comes from
// `cache` when it holds it (and goes there): the hints after the first on
// a puzzle with one solution need no search.
Hint findHint(const PuzzleState& state, AnalysisCache* cache = nullptr);

// The hint's sentence for the player, in Japanese: what goes where and why.
std::string hintText(const Hint& hint);

// Places the hint's piece as an ordinary move of the player (one move back
// takes it away). Nothing happens unless the hint names a cell that is
// still undecided and the puzzle is in a solving mode.
bool placeHint(PuzzleState& state, const Hint& hint);
