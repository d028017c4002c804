#include "play/mistake_check.h"

#include "exact/direct_search.h"
#include "exact/exact_solver.h"

Conditions playerPieceConditions(ExactSolver& exact, const PuzzleState& state)
{
    Conditions pieces;
    for (const PlacedPiece& placed : playerPieces(state)) pieces += exact.piece(placed.cell.x, placed.cell.y, placed.piece);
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
    for (const PlacedPiece& placed : playerPieces(state)) {
        if (exact.solve(exact.piece(placed.cell.x, placed.cell.y, placed.piece)) == ExactAnswer::NoSolution) {
            check.wrong.push_back(placed.cell);
        }
    }
}

}  // namespace

MistakeCheck findMistakes(const PuzzleState& state, AnalysisCache* cache)
{
    AnalysisCache local;
    AnalysisCache& kept = cache ? *cache : local;
    const ComposedPuzzle composed = composedPart(state);
    const PuzzleAnalysis& analysis = kept.analysisOf(composed);
    MistakeCheck check;
    switch (analysis.outcome) {
    case PuzzleAnalysis::None: check.outcome = MistakeCheck::NoSolution; break;
    case PuzzleAnalysis::Unique:
        for (const PlacedPiece& placed : playerPieces(state)) {
            if (placed.piece != analysis.solution[placed.cell.x][placed.cell.y].piece) check.wrong.push_back(placed.cell);
        }
        if (check.wrong.empty()) check.holdingAll = analysis.solution;
        break;
    case PuzzleAnalysis::Several: checkAmongSeveral(kept.solverOf(composed), state, check); break;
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
    return DirectSearch(composedPart(state), 0).check(state.cells) == ExactAnswer::Found;
}

std::optional<CellTable> completedByFleet(const PuzzleState& state)
{
    PuzzleState completed = state;
    int shipCells = 0;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            const Piece piece = state.cells[x][y].piece;
            if (piece == PIECE_UNDECIDED) {
                completed.cells[x][y] = {PIECE_SEA, 0};
            } else if (isShapedPiece(piece)) {
                ++shipCells;
            } else if (piece != PIECE_SEA) {
                return std::nullopt;  // a ship cell of unsettled shape
            }
        }
    }
    // Counting first keeps the check off the boards of most moves.
    if (shipCells != composedPart(state).shipCells() || !isSolvedBoard(completed)) return std::nullopt;
    return completed.cells;
}
