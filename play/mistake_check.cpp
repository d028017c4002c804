#include "play/mistake_check.h"

#include "exact/exact_solver.h"

std::vector<BoardCell> playerPieces(const PuzzleState& state)
{
    std::vector<BoardCell> pieces;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            const Cell& cell = state.cells[x][y];
            if (cell.given == 0 && isPalettePiece(cell.piece)) pieces.push_back({x, y});
        }
    }
    return pieces;
}

MistakeCheck findMistakes(const PuzzleState& state, const std::atomic<bool>* cancel)
{
    ExactSolver exact(state, cancel);
    exact.fix(exact.puzzleConditions());
    return findMistakesWith(exact, state);
}

MistakeCheck findMistakesWith(ExactSolver& exact, const PuzzleState& state)
{
    MistakeCheck check;
    const ExactAnswer first = exact.solve({});
    if (first != ExactAnswer::Found) {
        check.outcome = first == ExactAnswer::Cancelled ? MistakeCheck::Cancelled : MistakeCheck::NoSolution;
        return check;
    }
    const CellTable solution = exact.solution();
    // A piece that the solution found holds is right; any other is wrong
    // unless another solution holds it.
    for (const BoardCell& cell : playerPieces(state)) {
        const Piece piece = state.cells[cell.x][cell.y].piece;
        if (solution[cell.x][cell.y].piece == piece) continue;
        const ExactAnswer other = exact.solve(exact.piece(cell.x, cell.y, piece));
        if (other == ExactAnswer::Cancelled) return {MistakeCheck::Cancelled, {}};
        if (other == ExactAnswer::NoSolution) check.wrong.push_back(cell);
    }
    return check;
}

bool isSolvedBoard(const PuzzleState& state)
{
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (!isPalettePiece(state.cells[x][y].piece)) return false;
        }
    }
    ExactSolver exact(state);
    return exact.check(state.cells, exact.puzzleConditions()) == ExactAnswer::Found;
}
