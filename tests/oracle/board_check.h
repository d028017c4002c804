// The tests' independent check of solved boards and brute-force count of solutions.
// They share nothing with the solver: they read only the cells, the line
// numbers and the fleet counts.
#pragma once

#include <optional>
#include <string>

#include "model/puzzle_state.h"

// Why the board is not a solution of its puzzle (first fault found), or
// nothing: every interior cell sea or a shaped piece, ships straight with
// shapes that match, no two ships touching (diagonally neither), ships per
// length equal to the fleet, ship cells per clued line equal to the clue.
std::optional<std::string> findSolutionFault(const PuzzleState& solved);

// Counts the solutions of a puzzle by trying the placements of its ships,
// up to `limit`; the given cells and the numbered lines constrain them.
// Meant for small boards. The first solution found goes to `firstSolution`
// when it is not null.
int countSolutions(const PuzzleState& puzzle, int limit, CellTable* firstSolution = nullptr);
