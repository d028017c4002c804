// Small puzzles drawn as pictures, for the tests of the solver, the play
// layer and the command-line tool.
//
// Picture characters: '.' undecided, '~' sea, 'x' ship cell of unknown
// shape, and the pieces 'o' (one-cell ship), 'T' top, 'B' bottom, 'L' left,
// 'R' right, 'M' middle. In a puzzle's picture every character but '.' is a
// given cell ('x' is not allowed there).
#pragma once

#include <string>
#include <vector>

#include "model/puzzle_state.h"

using Picture = std::vector<std::string>;
using Clues = std::vector<int>;  // one per line; NO_CLUE for none; empty: no line has one

inline constexpr char PIECE_GLYPHS[] = "oTBLRM~";

inline Piece pieceFromGlyph(char glyph)
{
    if (glyph == '.') return PIECE_UNDECIDED;
    if (glyph == 'x') return PIECE_SHIP;
    return Piece(PIECE_SINGLE + int(std::string(PIECE_GLYPHS).find(glyph)));
}

inline char glyphOf(int piece)
{
    if (piece == PIECE_UNDECIDED) return '.';
    if (piece == PIECE_SHIP) return 'x';
    return PIECE_GLYPHS[piece - PIECE_SINGLE];
}

// A composed puzzle in solving mode, not yet solved.
inline PuzzleState makePuzzle(const Picture& picture, FleetCounts fleet, const Clues& columns = {},
                              const Clues& rows = {})
{
    PuzzleState state;
    state.boardWidth = std::int8_t(picture.front().size());
    state.boardHeight = std::int8_t(picture.size());
    resetPuzzle(state);
    for (int k = 0; k < FLEET_KINDS; ++k) state.fleet[k].count = fleet[k];
    for (std::size_t i = 0; i < columns.size(); ++i) state.colClue[i + 1] = columns[i];
    for (std::size_t i = 0; i < rows.size(); ++i) state.rowClue[i + 1] = rows[i];
    for (int y = 1; y <= state.boardHeight; ++y) {
        for (int x = 1; x <= state.boardWidth; ++x) {
            const Piece piece = pieceFromGlyph(picture[y - 1][x - 1]);
            if (piece != PIECE_UNDECIDED) state.cells[x][y] = Cell{piece, 1};
        }
    }
    state.editMode = MODE_SOLVE;
    return state;
}

inline Picture boardPicture(const PuzzleState& state)
{
    Picture picture;
    for (int y = 1; y <= state.boardHeight; ++y) {
        std::string row;
        for (int x = 1; x <= state.boardWidth; ++x) row += glyphOf(state.cells[x][y].piece);
        picture.push_back(row);
    }
    return picture;
}
