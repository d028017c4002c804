// The player's hint: a wrong piece first; otherwise the next cell that the
// program's deductions decide from the board as it is (the composed puzzle
// and the player's pieces), in the order they run, with what goes there and
// the step of the deductions that decided it; where they decide nothing
// more (a puzzle beyond them, or with several solutions), a cell that every
// solution has, as the full search proves. Every cell a hint gives is a
// fact: the exact solver confirms it, the shape of a ship piece included.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/puzzle_analysis.h"
#include "play/solve_explanation.h"

struct Hint {
    enum Kind {
        WrongPieces,     // `wrong` holds the pieces no solution has
        PiecesConflict,  // each piece is in some solution, but no solution has them all
        Cell,            // `cell` and `piece`, and what decided it
        Solved,          // the board is complete and a solution
        NotUnique,       // no undecided cell is the same in every solution
        NoSolution,      // the composed puzzle has none
    };
    Kind kind = NotUnique;
    std::vector<BoardCell> wrong;
    BoardCell cell{0, 0};
    Piece piece = PIECE_UNDECIDED;
    // The step of the deductions that decided the cell; nothing when the
    // deductions go no further and the full search proves it.
    std::optional<ExplainedStep> step;
    // For a cell the full search proves: whether the composed puzzle has
    // one solution (the deductions stop short of it) or several.
    bool unique = true;
};

// Reads the puzzle only. The analysis of the composed puzzle comes from
// `cache` when it holds it (and goes there): the hints after the first on
// a puzzle with one solution need no search.
Hint findHint(const PuzzleState& state, AnalysisCache* cache = nullptr);

// The hint's sentence for the player, in Japanese: what goes where and why.
std::string hintText(const Hint& hint);

// What decided a hint's cell, for the tool: the reason's kind
// ("line-satisfied", "sea-contradicts", …, "full-search").
const char* hintReasonName(const Hint& hint);

// Places the hint's piece as an ordinary move of the player (one move back
// takes it away). Nothing happens unless the hint names a cell that is
// still undecided and the puzzle is in a solving mode.
bool placeHint(PuzzleState& state, const Hint& hint);
