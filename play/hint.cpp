#include "play/hint.h"

#include "exact/exact_solver.h"
#include "model/move_record.h"
#include "play/mistake_check.h"
#include "play/step_words.h"
#include "solver/deduction_passes.h"

namespace {

// What the solutions say of the board with the player's pieces on it.
class Oracle {
public:
    // A puzzle with one solution: it answers everything.
    explicit Oracle(const CellTable& onlySolution) : solution_(onlySolution), unique_(true) {}

    // A puzzle with several solutions, `holdingAll` one of those that hold
    // the player's pieces: the exact solver proves what they all share.
    Oracle(ExactSolver& exact, const PuzzleState& state, const CellTable& holdingAll)
        : exact_(&exact), pieces_(playerPieceConditions(exact, state)), solution_(holdingAll)
    {
    }

    // Whether every solution with the player's pieces has a ship (or sea)
    // on the cell. A rule that cannot be wrong needs only the one solution
    // to agree; any other answer is proved.
    bool forced(int x, int y, bool ship, bool soundRule)
    {
        if (isShipPiece(solution_[x][y].piece) != ship) return false;
        if (soundRule || unique()) return true;
        return exact_->solve(pieces_ + exact_->piece(x, y, ship ? PIECE_SEA : PIECE_SHIP)) == ExactAnswer::NoSolution;
    }

    // Whether every solution with the player's pieces has the same piece on
    // the cell as the one the oracle holds: a ship's shape may differ
    // between solutions where its cell does not.
    bool pieceForced(int x, int y)
    {
        if (unique()) return true;
        return exact_->solve(pieces_ + exact_->notPiece(x, y, solution_[x][y].piece)) == ExactAnswer::NoSolution;
    }

    Piece pieceAt(int x, int y) const { return solution_[x][y].piece; }

    // Whether the puzzle with the player's pieces has this one solution.
    bool unique()
    {
        if (!unique_) unique_ = exact_->solveOnce(exact_->differsFrom(solution_), pieces_) == ExactAnswer::NoSolution;
        return *unique_;
    }

private:
    ExactSolver* exact_ = nullptr;
    Conditions pieces_;
    CellTable solution_{};
    std::optional<bool> unique_;  // asked when first needed
};

bool isDecided(int piece) { return piece != PIECE_UNDECIDED; }

// Whether what the step decides follows from the board by rules that cannot
// be wrong: the pieces' own consequences and the plain passes. What the
// slot analysis, the shape inference, the trials and the placements decide
// is proved by the full search before a hint trusts it.
bool provenByRules(const DeductionStep& step)
{
    switch (step.kind) {
    case StepKind::GivenCells: return true;
    case StepKind::Pass: return DEDUCTION_PASSES[int(step.pass)].provenByRules;
    default: return false;
    }
}

enum class StepResult { Hint, NothingDecided, Unsound };

// The first cell of the step, undecided on the player's board, whose piece
// every solution has. A cell whose sea or ship the solutions refute makes
// the step unsound here, and what follows from it cannot be trusted; a ship
// whose shape differs between solutions is passed over.
StepResult pickConfirmed(const PuzzleState& shown, const ExplainedStep& step, Oracle& oracle, Hint& hint)
{
    for (const DecidedCell& decided : step.cells) {
        const BoardCell cell = decided.cell;
        if (isDecided(shown.cells[cell.x][cell.y].piece)) continue;
        const bool ship = isShipPiece(decided.piece);
        if (!oracle.forced(cell.x, cell.y, ship, provenByRules(step.source))) return StepResult::Unsound;
        if (ship && !oracle.pieceForced(cell.x, cell.y)) continue;
        hint.kind = Hint::Cell;
        hint.cell = cell;
        hint.piece = oracle.pieceAt(cell.x, cell.y);
        hint.step = step;
        return StepResult::Hint;
    }
    return StepResult::NothingDecided;
}

// The deductions from the board with the player's pieces as given cells, in
// the order they run: the first step that decides an undecided cell of the
// board gives the hint.
StepResult deduce(const PuzzleState& shown, Oracle& oracle, Hint& hint)
{
    StepResult result = StepResult::NothingDecided;
    explainSolve(shown, [&](const ExplainedStep& step) {
        result = step.source.contradiction ? StepResult::Unsound : pickConfirmed(shown, step, oracle, hint);
        return result == StepResult::NothingDecided;
    });
    return result;
}

// The first undecided cell whose piece every solution has.
StepResult searched(const PuzzleState& shown, Oracle& oracle, Hint& hint)
{
    for (int x = 1; x <= shown.boardWidth; ++x) {
        for (int y = 1; y <= shown.boardHeight; ++y) {
            if (isDecided(shown.cells[x][y].piece)) continue;
            const bool ship = isShipPiece(oracle.pieceAt(x, y));
            if (!oracle.forced(x, y, ship, false) || (ship && !oracle.pieceForced(x, y))) continue;
            hint.kind = Hint::Cell;
            hint.cell = {x, y};
            hint.piece = oracle.pieceAt(x, y);
            hint.step.reset();
            hint.unique = oracle.unique();
            return StepResult::Hint;
        }
    }
    return StepResult::NothingDecided;
}

}  // namespace

Hint findHint(const PuzzleState& shownState, AnalysisCache* cache)
{
    // A ship cell of unsettled shape that an automatic solve left is no
    // piece of the player's.
    PuzzleState state = shownState;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            Cell& cell = state.cells[x][y];
            if (cell.given == 0 && !isPalettePiece(cell.piece)) cell.piece = PIECE_UNDECIDED;
        }
    }
    AnalysisCache local;
    AnalysisCache& kept = cache ? *cache : local;
    Hint hint;
    const MistakeCheck mistakes = findMistakes(state, &kept);
    if (mistakes.outcome == MistakeCheck::NoSolution) {
        hint.kind = Hint::NoSolution;
        return hint;
    }
    if (!mistakes.wrong.empty()) {
        hint.kind = Hint::WrongPieces;
        hint.wrong = mistakes.wrong;
        return hint;
    }
    if (!mistakes.holdingAll) {
        hint.kind = Hint::PiecesConflict;
        return hint;
    }
    const ComposedPuzzle composed = composedPart(state);
    Oracle oracle = kept.analysisOf(composed).outcome == PuzzleAnalysis::Unique
                        ? Oracle(*mistakes.holdingAll)
                        : Oracle(kept.solverOf(composed), state, *mistakes.holdingAll);
    if (isBoardComplete(state)) {
        hint.kind = Hint::Solved;
        return hint;
    }
    StepResult result = deduce(state, oracle, hint);
    if (result != StepResult::Hint) result = searched(state, oracle, hint);
    if (result != StepResult::Hint) hint.kind = Hint::NotUnique;
    return hint;
}

std::string hintText(const Hint& hint)
{
    switch (hint.kind) {
    case Hint::WrongPieces: return "間違っている駒があります（赤で示します）。";
    case Hint::PiecesConflict: return "置いた駒をすべて満たす解はありません。";
    case Hint::Solved: return "正解です！";
    case Hint::NotUnique: return "この問題は解が一つに決まりません。";
    case Hint::NoSolution: return "この問題には解がありません。";
    case Hint::Cell: break;
    }
    const std::string fact = cellName(hint.cell) + "は" + pieceWords(hint.piece) + "です。";
    if (hint.step) return fact + shortReason(*hint.step);
    return fact + (hint.unique ? "推理では決まらず、全探索で確かめました。" : "解は一つに決まりませんが、どの解でも同じです。");
}

const char* hintReasonName(const Hint& hint) { return hint.step ? stepReasonName(hint.step->reason.kind) : "full-search"; }

bool placeHint(PuzzleState& state, const Hint& hint)
{
    if (hint.kind != Hint::Cell || state.editMode == MODE_CREATE || !isInterior(state, hint.cell.x, hint.cell.y)) {
        return false;
    }
    Cell& cell = state.cells[hint.cell.x][hint.cell.y];
    if (cell.piece != PIECE_UNDECIDED) return false;
    cell.piece = hint.piece;
    recordMove(state, hint.cell.x, hint.cell.y, PIECE_UNDECIDED);
    state.editMode = MODE_SOLVE_MOVES;
    return true;
}
