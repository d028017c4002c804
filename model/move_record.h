// The player's move record: what each move of solving mode changed, so that
// one move back can restore it. Its entries live in the puzzle state, which
// the puzzle file stores whole.
#pragma once

#include <optional>
#include <string>

#include "model/puzzle_state.h"

// Records that the player changed cell (x, y), which held `previous` (the
// undecided cell or a piece 21..27). When the record is full the oldest
// move is dropped, so the last MAX_MOVES moves can always be taken back.
void recordMove(PuzzleState& state, int x, int y, Piece previous);

// Restores the cell of the last move and forgets the move; its entry stays
// in the tables until the next move overwrites it. Nothing happens when no
// move is recorded.
void takeMoveBack(PuzzleState& state);

// Forgets every move; the entries stay in the tables.
void forgetMoves(PuzzleState& state);

// Why the record cannot be used with the board, or nothing: the recorded
// moves name interior cells and pieces the player can place; the entries
// past them are kept only so that a file round-trips, but must still lie
// inside the tables.
std::optional<std::string> findMoveRecordFault(const PuzzleState& state);
