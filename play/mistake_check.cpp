#include "play/mistake_check.h"

#include "exact/direct_search.h"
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

Conditions playerPieceConditions(ExactSolver& exact, const PuzzleState& state)
{
    Conditions pieces;
    for (const BoardCell& cell : playerPieces(state)) pieces += exact.piece(cell.x, cell.y, state.cells[cell.x][cell.y].piece);
    return pieces;
}

namespace {

// With several solutions: a piece is wrong when no solution holds it. Most
// often one solution holds every piece, and then none is.
void checkAmongSeveral(ExactSolver& exact, const PuzzleState& state, MistakeCheck& check)
{
    if (exact.solve(playerPieceConditions(exact, state)) == ExactAnswer::Found) {
        check.holdingAll = exact.solution();
        return;
    }
    for (const BoardCell& cell : playerPieces(state)) {
        if (exact.solve(exact.piece(cell.x, cell.y, state.cells[cell.x][cell.y].piece)) == ExactAnswer::NoSolution) {
            check.wrong.push_back(cell);
        }
    }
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
        if (check.wrong.empty()) check.holdingAll = analysis.solution;
        break;
    case PuzzleAnalysis::Several: checkAmongSeveral(kept.solverOf(state), state, check); break;
    }
    return check;
}

bool isBoardComplete(const PuzzleState& state)
{
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (!isPalettePiece(state.cells[x][y].piece)) return false;
        }
    }
    return true;
}

bool isSolvedBoard(const PuzzleState& state)
{
    if (!isBoardComplete(state)) return false;
    // Checking a complete board takes no try: the direct search answers
    // without building the SAT encoding.
    return DirectSearch(state, 0).check(state.cells) == ExactAnswer::Found;
}
