// The solve button's last step: every outcome it shows checked by the exact
// solver, incrementally over one encoding of the puzzle.
#include "exact/sound_outcome.h"

#include <optional>

#include "exact/exact_solver.h"
#include "exact/solution_count.h"

namespace {

// Where another solution has sea on a ship cell of `shown`, itself a
// solution: Found with the cell, NoSolution when `shown` is the only one.
struct OtherSolution {
    ExactAnswer answer;
    BoardCell cell{0, 0};
};

OtherSolution findOtherSolution(ExactSolver& exact, const CellTable& shown, std::optional<BoardCell> circled)
{
    if (circled && isShapedPiece(shown[circled->x][circled->y].piece)) {
        const ExactAnswer answer = exact.solve(exact.piece(circled->x, circled->y, PIECE_SEA));
        if (answer != ExactAnswer::NoSolution) return {answer, *circled};
    }
    const ExactAnswer answer = exact.solveOnce(exact.differsFrom(shown));
    if (answer != ExactAnswer::Found) return {answer};
    // That solution names one cell; an earlier ship cell in scan order may
    // be sea in yet another solution. One question covers all of them, and
    // each answer moves the cell further forward.
    BoardCell found = *firstShipThatIsSeaIn(shown, exact.solution());
    for (;;) {
        std::vector<BoardCell> earlier;
        for (int x = 1; x <= found.x; ++x) {
            for (int y = 1; y < TABLE_SIZE - 1 && BoardCell{x, y} != found; ++y) {
                if (isShapedPiece(shown[x][y].piece) && BoardCell{x, y} != circled) earlier.push_back({x, y});
            }
        }
        if (earlier.empty()) return {ExactAnswer::Found, found};
        const ExactAnswer answer = exact.solveOnce(exact.seaOnOneOf(earlier));
        if (answer == ExactAnswer::Cancelled) return {answer};
        if (answer == ExactAnswer::NoSolution) return {ExactAnswer::Found, found};
        found = *firstShipThatIsSeaIn(shown, exact.solution());
    }
}

// Sets the status of a board that is a solution. False when cancelled.
bool settleSolution(ExactSolver& exact, PuzzleState& solved, std::optional<BoardCell> circled)
{
    const OtherSolution other = findOtherSolution(exact, solved.cells, circled);
    switch (other.answer) {
    case ExactAnswer::Cancelled: return false;
    case ExactAnswer::NoSolution: solved.solveStatus = STATUS_NONE; break;
    case ExactAnswer::Found:
        solved.solveStatus = STATUS_ALTERNATIVE;
        solved.altCellX = other.cell.x;
        solved.altCellY = other.cell.y;
        break;
    }
    return true;
}

}  // namespace

bool makeOutcomeSound(const PuzzleState& composed, PuzzleState& solved, const std::atomic<bool>* cancel)
{
    const int status = solved.solveStatus;
    if (status != STATUS_NONE && status != STATUS_INVALID && status != STATUS_ALTERNATIVE) return true;
    ExactSolver exact(composed, cancel);
    exact.fix(exact.puzzleConditions());
    if (status != STATUS_INVALID) {
        const ExactAnswer board = exact.check(solved.cells, {});
        if (board == ExactAnswer::Cancelled) return false;
        if (board == ExactAnswer::Found) {
            std::optional<BoardCell> circled;
            if (status == STATUS_ALTERNATIVE && isInterior(composed, solved.altCellX, solved.altCellY)) {
                circled = BoardCell{solved.altCellX, solved.altCellY};
            }
            return settleSolution(exact, solved, circled);
        }
    }
    switch (exact.solve({})) {
    case ExactAnswer::Cancelled: return false;
    case ExactAnswer::NoSolution: solved.solveStatus = STATUS_INVALID; return true;
    case ExactAnswer::Found: break;
    }
    solved.cells = withGivenCells(composed, exact.solution());
    return settleSolution(exact, solved, std::nullopt);
}
