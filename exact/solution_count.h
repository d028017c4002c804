// The simple questions to the exact solver: how many solutions a composed
// puzzle has up to a limit, which they are, and where two of them differ.
#pragma once

#include <optional>
#include <vector>

#include "exact/exact_solver.h"
#include "model/cancel_token.h"
#include "model/composed_puzzle.h"

struct SolutionCount {
    std::optional<StopReason> stopped;  // the count stopped: the list is not a count
    // The solutions found, at most the limit; as many as the limit means
    // that many or more. Each is the board with the given cells as composed.
    std::vector<CellTable> solutions;
};

// Counts the solutions of the composed puzzle up to `limit`, each found
// once: solve, take that solution out, solve again.
SolutionCount countExactSolutions(const ComposedPuzzle& puzzle, int limit, const CancelToken* cancel = nullptr);

// Up to two solutions, as countExactSolutions(puzzle, 2) finds that many
// (the boards may be others): the direct search answers first, in
// microseconds on most puzzles, and the SAT encoding where it gives up.
SolutionCount countUpToTwoSolutions(const ComposedPuzzle& puzzle, const CancelToken* cancel = nullptr);

// The first cell in the solver's scan order (x in the outer loop, y in the
// inner) that is a ship in `shown` and sea in `other`.
std::optional<BoardCell> firstShipThatIsSeaIn(const CellTable& shown, const CellTable& other);

// The cells of the puzzle's board whose pieces differ in `a` and `b`, in
// scan order.
std::vector<BoardCell> differingCells(const ComposedPuzzle& puzzle, const CellTable& a, const CellTable& b);

// A solution as the puzzle shows it: the given cells keep their composed
// code and flag, every other cell takes the solution's piece.
CellTable withGivenCells(const ComposedPuzzle& puzzle, const CellTable& solution);
