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

namespace {

// With several solutions: a piece is wrong when no solution holds it. Most
// often one solution holds every piece, and then none is.
std::vector<BoardCell> wrongAmongSeveral(ExactSolver& exact, const PuzzleState& state)
{
    const std::vector<BoardCell> pieces = playerPieces(state);
    Conditions all;
    for (const BoardCell& cell : pieces) all += exact.piece(cell.x, cell.y, state.cells[cell.x][cell.y].piece);
    if (exact.solve(all) == ExactAnswer::Found) return {};
    std::vector<BoardCell> wrong;
    for (const BoardCell& cell : pieces) {
        if (exact.solve(exact.piece(cell.x, cell.y, state.cells[cell.x][cell.y].piece)) == ExactAnswer::NoSolution) {
            wrong.push_back(cell);
        }
    }
    return wrong;
}

}  // namespace

MistakeCheck findMistakes(const PuzzleState& state, AnalysisCache* cache)
{
    AnalysisCache local;
    AnalysisCache& kept = cache ? *cache : local;
    const PuzzleAnalysis& analysis = kept.analysisOf(state);
    MistakeCheck check;
    switch (analysis.outcome) {
    case PuzzleAnalysis::None: check.outcome = MistakeCheck::NoSolution; break;
    case PuzzleAnalysis::Unique:
        for (const BoardCell& cell : playerPieces(state)) {
            if (state.cells[cell.x][cell.y].piece != analysis.solution[cell.x][cell.y].piece) check.wrong.push_back(cell);
        }
        break;
    case PuzzleAnalysis::Several: check.wrong = wrongAmongSeveral(kept.solverOf(state), state); break;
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
