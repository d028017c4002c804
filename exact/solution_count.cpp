// Counting by blocking each solution found, over one encoding.
#include "exact/solution_count.h"

#include "exact/direct_search.h"
#include "exact/exact_solver.h"
#include "exact/sound_outcome.h"

SolutionCount countExactSolutions(const ComposedPuzzle& puzzle, int limit, const CancelToken* cancel)
{
    SolutionCount count;
    ExactSolver exact(puzzle, cancel, PuzzleConditionsAre::Fixed);
    while (int(count.solutions.size()) < limit) {
        const ExactAnswer answer = exact.solve({});
        // A stop keeps the solutions found so far, so the reason is what tells a cut-off list from
        // a full count.
        if (answer == ExactAnswer::Stopped) count.stopped = exact.stopReason();
        if (answer != ExactAnswer::Found) break;
        count.solutions.push_back(withGivenCells(puzzle, exact.solution()));
        // The solver gets its own board back, not the one with the given cells restored. Without
        // this step the next query could return the same solution.
        exact.exclude(exact.solution());
    }
    return count;
}

SolutionCount countUpToTwoSolutions(const ComposedPuzzle& puzzle, const CancelToken* cancel)
{
    DirectSearch search(puzzle, DIRECT_SEARCH_TRIES, cancel);
    SolutionCount count;
    ExactAnswer answer = search.solve();
    if (answer == ExactAnswer::Found) {
        count.solutions.push_back(withGivenCells(puzzle, search.solution()));
        // The first solution is already stored and its ship cells listed, because the second
        // search replaces search.solution().
        answer = search.solveWithSeaOnOneOf(shipCellsOf(search.solution(), puzzle.width, puzzle.height));
        if (answer == ExactAnswer::Found) count.solutions.push_back(withGivenCells(puzzle, search.solution()));
    }
    // NoSolution here is a complete answer: an empty list if the first search gave it, one board
    // if the second did.
    if (answer != ExactAnswer::Stopped) return count;
    if (search.stopReason() == StopReason::Cancelled) return {StopReason::Cancelled, {}};
    // The search ran out of tries. A solution it found is dropped and the count starts afresh, so
    // no board is listed twice.
    return countExactSolutions(puzzle, 2, cancel);
}

std::optional<BoardCell> firstShipThatIsSeaIn(const CellTable& shown, const CellTable& other)
{
    // The ring around the board is sea in both, so the whole table can be
    // scanned in the board's order.
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            // Sea in `shown` under a ship in `other` does not count; only the opposite change
            // does.
            if (isShipPiece(shown[x][y].piece) && other[x][y].piece == PIECE_SEA) return BoardCell{x, y};
        }
    }
    return std::nullopt;
}

CellTable withGivenCells(const ComposedPuzzle& puzzle, const CellTable& solution)
{
    CellTable board = solution;
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            // Copies the whole cell, code and flag, so a given cell keeps its composed code even
            // where the solution has a more exact shape.
            if (puzzle.cells[x][y].given == 1) board[x][y] = puzzle.cells[x][y];
        }
    }
    return board;
}

std::vector<BoardCell> differingCells(const ComposedPuzzle& puzzle, const CellTable& a, const CellTable& b)
{
    std::vector<BoardCell> cells;
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            // Only pieces are compared, not given flags. Two ship cells of different shape differ
            // too.
            if (a[x][y].piece != b[x][y].piece) cells.push_back({x, y});
        }
    }
    return cells;
}
