#include "play/hint.h"

#include <optional>

#include "exact/exact_solver.h"
#include "model/move_record.h"
#include "play/mistake_check.h"
#include "solver/deductions.h"
#include "solver/line_deductions.h"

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
        if (soundRule) return true;
        if (!unique_) {
            unique_ = exact_->solveOnce(exact_->differsFrom(solution_), pieces_) == ExactAnswer::NoSolution;
        }
        if (*unique_) return true;
        return exact_->solve(pieces_ + exact_->piece(x, y, ship ? PIECE_SEA : PIECE_SHIP)) == ExactAnswer::NoSolution;
    }

    Piece pieceAt(int x, int y) const { return solution_[x][y].piece; }

private:
    ExactSolver* exact_ = nullptr;
    Conditions pieces_;
    CellTable solution_{};
    std::optional<bool> unique_;  // asked when first needed
};

bool isDecided(int piece) { return piece != PIECE_UNDECIDED; }

// The cells a step of the deductions decided, in scan order: those the
// player's board leaves undecided and the step's board decides. Sea at the
// corner of a ship the same step placed comes last: that ship is the
// reason, and it is not on the player's board yet.
std::vector<BoardCell> decidedCells(const PuzzleState& shown, const PuzzleState& before, const PuzzleState& after)
{
    std::vector<BoardCell> first;
    std::vector<BoardCell> last;
    for (int x = 1; x <= shown.boardWidth; ++x) {
        for (int y = 1; y <= shown.boardHeight; ++y) {
            if (isDecided(shown.cells[x][y].piece) || isDecided(before.cells[x][y].piece) ||
                !isDecided(after.cells[x][y].piece)) {
                continue;
            }
            bool besideNewShip = false;
            for (const int dx : {-1, 1}) {
                for (const int dy : {-1, 1}) {
                    const int piece = after.cells[x + dx][y + dy].piece;
                    besideNewShip |= isShipPiece(piece) && !isShipPiece(before.cells[x + dx][y + dy].piece);
                }
            }
            const bool sea = after.cells[x][y].piece == PIECE_SEA;
            (sea && besideNewShip ? last : first).push_back({x, y});
        }
    }
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

// The reason a cell follows from the pieces on the board: a ship goes on
// from an end or a middle, a ship's neighbours are sea, and once the whole
// fleet is there the rest is sea.
HintReason explainPieces(const PuzzleState& working, BoardCell cell)
{
    if (isShipPiece(working.cells[cell.x][cell.y].piece)) return HintReason::ShipGoesOn;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (isShipPiece(working.cells[cell.x + dx][cell.y + dy].piece)) return HintReason::AroundShip;
        }
    }
    return HintReason::FleetFound;
}

// The reason of the pass for the cell, from the board before the pass.
void explainPass(PassId pass, const PuzzleState& before, bool ship, Hint& hint)
{
    const int x = hint.cell.x;
    const int y = hint.cell.y;
    switch (pass) {
    case PassId::SatisfiedLines: {
        const bool columnDone = isSatisfiedOpenLine(before.colRemain[x], before.colUnknown[x]);
        const bool rowDone = isSatisfiedOpenLine(before.rowRemain[y], before.rowUnknown[y]);
        if (ship || (!columnDone && !rowDone)) {
            hint.reason = HintReason::AllShipsPlaced;
            return;
        }
        hint.alongColumn = columnDone;
        const int clue = columnDone ? before.colClue[x] : before.rowClue[y];
        hint.reason = clue == NO_CLUE ? HintReason::LineFull : HintReason::LineSatisfied;
        return;
    }
    case PassId::ExactLines:
        hint.reason = HintReason::LineNeedsAll;
        hint.alongColumn = needsAllUndecided(before.colRemain[x], before.colUnknown[x]);
        return;
    case PassId::OneSpareCell:
        hint.reason = HintReason::OneSpareCell;
        hint.alongColumn = hasOneSpareCell(before.colClue[x], before.colUnknown[x], before.colNonSea[x]);
        return;
    case PassId::MiddleDirections: hint.reason = HintReason::MiddleDirection; return;
    case PassId::LargestSlots: hint.reason = HintReason::FleetSlots; return;
    case PassId::Shapes: hint.reason = HintReason::ShipShape; return;
    }
}

enum class StepResult { Hint, NothingDecided, Unsound };

// The first cell a step decided that every solution confirms; a step whose
// first decided cell the solutions refute is unsound here, and what follows
// from it cannot be trusted.
StepResult pickConfirmed(const PuzzleState& shown, const PuzzleState& before, const PuzzleState& after,
                         Oracle& oracle, bool soundRule, Hint& hint)
{
    const std::vector<BoardCell> cells = decidedCells(shown, before, after);
    if (cells.empty()) return StepResult::NothingDecided;
    const BoardCell cell = cells.front();
    const bool ship = isShipPiece(after.cells[cell.x][cell.y].piece);
    if (!oracle.forced(cell.x, cell.y, ship, soundRule)) return StepResult::Unsound;
    hint.kind = Hint::Cell;
    hint.cell = cell;
    hint.piece = oracle.pieceAt(cell.x, cell.y);
    return StepResult::Hint;
}

// Whether what the step decides follows from the board by rules that cannot
// be wrong: the pieces' own consequences and the plain passes. What the
// slot analysis, the shape inference and the trials decide is proved by the
// full search before a hint trusts it.
bool provenByRules(const DeductionStep& step)
{
    switch (step.kind) {
    case StepKind::GivenCells: return true;
    case StepKind::Pass: return DEDUCTION_PASSES[int(step.pass)].provenByRules;
    case StepKind::OneCellTrial: break;
    }
    return false;
}

void explainStep(const DeductionStep& step, const DeductionSteps& steps, Hint& hint)
{
    const bool ship = isShipPiece(steps.after().cells[hint.cell.x][hint.cell.y].piece);
    switch (step.kind) {
    case StepKind::GivenCells: hint.reason = explainPieces(steps.after(), hint.cell); return;
    case StepKind::Pass: explainPass(step.pass, steps.before(), ship, hint); return;
    case StepKind::OneCellTrial:
        hint.reason = step.assumedSea ? HintReason::SeaLeadsToContradiction : HintReason::ShipLeadsToContradiction;
        return;
    }
}

// The deductions from the board with the player's pieces as given cells, in
// the order they run: the first step that decides an undecided cell of the
// board gives the hint.
StepResult deduce(const PuzzleState& shown, Oracle& oracle, Hint& hint)
{
    DeductionSteps steps(shown);
    while (const std::optional<DeductionStep> step = steps.next()) {
        if (step->contradiction) return StepResult::Unsound;
        const StepResult result = pickConfirmed(shown, steps.before(), steps.after(), oracle, provenByRules(*step), hint);
        if (result == StepResult::Hint) explainStep(*step, steps, hint);
        if (result != StepResult::NothingDecided) return result;
    }
    return StepResult::NothingDecided;
}

// The first undecided cell that every solution agrees on.
StepResult searched(const PuzzleState& shown, Oracle& oracle, Hint& hint)
{
    for (int x = 1; x <= shown.boardWidth; ++x) {
        for (int y = 1; y <= shown.boardHeight; ++y) {
            if (isDecided(shown.cells[x][y].piece)) continue;
            if (!oracle.forced(x, y, isShipPiece(oracle.pieceAt(x, y)), false)) continue;
            hint.kind = Hint::Cell;
            hint.cell = {x, y};
            hint.piece = oracle.pieceAt(x, y);
            hint.reason = HintReason::FullSearch;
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

namespace {

const char* pieceWords(Piece piece)
{
    switch (piece) {
    case PIECE_SINGLE: return "一マスの船";
    case PIECE_TOP: return "船の上端";
    case PIECE_BOTTOM: return "船の下端";
    case PIECE_LEFT: return "船の左端";
    case PIECE_RIGHT: return "船の右端";
    case PIECE_MIDDLE: return "船の中央";
    case PIECE_SEA: return "海";
    default: return "船";
    }
}

std::string reasonText(const Hint& hint)
{
    const std::string line = hint.alongColumn ? "この列" : "この行";
    switch (hint.reason) {
    case HintReason::AroundShip: return "船のまわり（ななめも）は海です。";
    case HintReason::ShipGoesOn: return "船の駒の先には船が続きます。";
    case HintReason::FleetFound: return "船はすべて見つかっています。残りはすべて海です。";
    case HintReason::LineSatisfied: return line + "の数はもう満たされています。";
    case HintReason::LineFull: return line + "にはもう船が入りません。";
    case HintReason::AllShipsPlaced: return "残りのマスはすべて船です。";
    case HintReason::LineNeedsAll: return line + "の数には残りのマスがすべて必要です。";
    case HintReason::OneSpareCell: return line + "で海になるマスはあと一つだけです。";
    case HintReason::MiddleDirection: return "船の中央の向きが決まります。";
    case HintReason::FleetSlots: return "残りの長い船が入る場所はここしかありません。";
    case HintReason::ShipShape: return "まわりから船の形が決まります。";
    case HintReason::SeaLeadsToContradiction: return "海だとすると矛盾します。";
    case HintReason::ShipLeadsToContradiction: return "船だとすると矛盾します。";
    case HintReason::FullSearch: return "推理では決まりませんが、全探索で確かめた推測によらない事実です。";
    }
    return {};
}

}  // namespace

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
    return "(" + std::to_string(hint.cell.x) + "," + std::to_string(hint.cell.y) + ") は" + pieceWords(hint.piece) +
           "です。" + reasonText(hint);
}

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
