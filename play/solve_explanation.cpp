#include "play/solve_explanation.h"

#include <algorithm>

#include "solver/deductions.h"
#include "solver/line_deductions.h"
#include "solver/slot_analysis.h"
#include "solver/working_state.h"

namespace {

bool isConsequence(StepReason kind)
{
    return kind == StepReason::AroundShip || kind == StepReason::ShipGoesOn || kind == StepReason::FleetFound;
}

CellReason lineReason(StepReason kind, Lines lines, int line) { return {kind, lines, line}; }

CellReason aboutReason(StepReason kind, BoardCell about) { return {kind, Lines::Columns, 0, about}; }

// The cells a step decided: undecided before, decided after, or a ship cell
// that got its shape; given cells are no step's.
std::vector<DecidedCell> decidedCells(const PuzzleState& before, const PuzzleState& after)
{
    std::vector<DecidedCell> cells;
    for (int x = 1; x <= after.boardWidth; ++x) {
        for (int y = 1; y <= after.boardHeight; ++y) {
            const Cell& now = after.cells[x][y];
            const Piece then = before.cells[x][y].piece;
            if (now.given == 1 || now.piece == PIECE_UNDECIDED || now.piece == then) continue;
            if (then == PIECE_UNDECIDED || then == PIECE_SHIP) cells.push_back({{x, y}, now.piece});
        }
    }
    return cells;
}

// What follows for a cell from the pieces around it: the sea around a ship
// (at its corners, and where a piece's shape closes it), a ship ahead of an
// end or beside a middle, the sea left once the fleet is complete.
std::optional<CellReason> followsFromPieces(const PuzzleState& after, BoardCell cell)
{
    const auto& cells = after.cells;
    const int x = cell.x;
    const int y = cell.y;
    const bool sea = cells[x][y].piece == PIECE_SEA;
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            if (sea && isShipPiece(cells[x + dx][y + dy].piece)) return aboutReason(StepReason::AroundShip, {x + dx, y + dy});
        }
    }
    constexpr int STEPS[][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& step : STEPS) {
        const int nx = x + step[0];
        const int ny = y + step[1];
        const Piece neighbour = cells[nx][ny].piece;
        for (const ShapeNeighbour& fixed : shapeNeighbours(neighbour)) {
            if (nx + fixed.dx == x && ny + fixed.dy == y && fixed.ship != sea) {
                return aboutReason(sea ? StepReason::AroundShip : StepReason::ShipGoesOn, {nx, ny});
            }
        }
        if (!sea && neighbour == PIECE_MIDDLE) {
            // The middle's ship runs through the cell: a ship beyond it, or
            // sea on both its other sides.
            const bool beyond = isShipPiece(cells[nx + step[0]][ny + step[1]].piece);
            const bool closedAcross = cells[nx + step[1]][ny + step[0]].piece == PIECE_SEA &&
                                      cells[nx - step[1]][ny - step[0]].piece == PIECE_SEA;
            if (beyond || closedAcross) return aboutReason(StepReason::ShipGoesOn, {nx, ny});
        }
    }
    if (sea && remainingShips(after) == 0) return CellReason{StepReason::FleetFound};
    return std::nullopt;
}

// The middle piece beside the cell, if any.
std::optional<BoardCell> middleBeside(const PuzzleState& after, BoardCell cell)
{
    constexpr int STEPS[][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& step : STEPS) {
        const BoardCell next{cell.x + step[0], cell.y + step[1]};
        if (after.cells[next.x][next.y].piece == PIECE_MIDDLE) return next;
    }
    return std::nullopt;
}

// A line value that takes no more ship cells.
bool lineTakesNoMore(int remain) { return remain % UNCLUED_BASE == 0; }

// The line whose every undecided cell the step made a ship: the one the
// pass's test picked before the step, else the one the step filled.
CellReason filledLine(StepReason kind, const PuzzleState& before, const PuzzleState& after, BoardCell cell,
                      bool (*picked)(const PuzzleState&, Lines, int))
{
    if (picked(before, Lines::Columns, cell.x)) return lineReason(kind, Lines::Columns, cell.x);
    if (picked(before, Lines::Rows, cell.y)) return lineReason(kind, Lines::Rows, cell.y);
    return after.colUnknown[cell.x] == 0 ? lineReason(kind, Lines::Columns, cell.x) : lineReason(kind, Lines::Rows, cell.y);
}

bool needsAll(const PuzzleState& state, Lines lines, int line)
{
    const ConstLineTables t = lineTables(state, lines);
    return needsAllUndecided(t.remain[line], t.unknown[line]);
}

bool oneSpare(const PuzzleState& state, Lines lines, int line)
{
    const ConstLineTables t = lineTables(state, lines);
    return hasOneSpareCell(t.clue[line], t.unknown[line], t.nonSea[line]);
}

// What the pass's own rule says of the cell, or nothing when the cell is a
// consequence of what the rule decided.
std::optional<CellReason> byPass(PassId pass, const PuzzleState& before, const PuzzleState& after, const DecidedCell& decided)
{
    const BoardCell cell = decided.cell;
    const bool sea = decided.piece == PIECE_SEA;
    switch (pass) {
    case PassId::SatisfiedLines:
        if (!sea) return CellReason{StepReason::AllShipsPlaced};
        for (const Lines lines : {Lines::Columns, Lines::Rows}) {
            const int line = lines == Lines::Columns ? cell.x : cell.y;
            const ConstLineTables t = lineTables(after, lines);
            if (lineTakesNoMore(t.remain[line])) {
                return lineReason(t.clue[line] == NO_CLUE ? StepReason::LineFull : StepReason::LineSatisfied, lines, line);
            }
        }
        return std::nullopt;
    case PassId::ExactLines:
        if (sea) return std::nullopt;
        return filledLine(StepReason::LineNeedsAll, before, after, cell, needsAll);
    case PassId::OneSpareCell:
        if (sea) return std::nullopt;
        return filledLine(StepReason::OneSpareCell, before, after, cell, oneSpare);
    case PassId::MiddleDirections:
        if (const auto middle = middleBeside(after, cell)) return aboutReason(StepReason::MiddleDirection, *middle);
        return std::nullopt;
    case PassId::LargestSlots:
        if (sea) return std::nullopt;
        return CellReason{StepReason::FleetSlots, Lines::Columns, 0, {0, 0}, largestSlotKind(before) + 1};
    case PassId::Shapes:
        if (before.cells[cell.x][cell.y].piece == PIECE_SHIP) return CellReason{StepReason::ShipShape};
        return std::nullopt;
    }
    return std::nullopt;
}

// A pass's reason for a cell it decided in a chain that no single line or
// piece names.
StepReason passReason(PassId pass)
{
    switch (pass) {
    case PassId::SatisfiedLines: return StepReason::LineSatisfied;
    case PassId::ExactLines: return StepReason::LineNeedsAll;
    case PassId::OneSpareCell: return StepReason::OneSpareCell;
    case PassId::MiddleDirections: return StepReason::MiddleDirection;
    case PassId::LargestSlots: return StepReason::FleetSlots;
    case PassId::Shapes: break;
    }
    return StepReason::ShipShape;
}

// The reason of one decided cell: the step's own rule first, then what
// follows from the pieces.
CellReason reasonOf(const DeductionStep& step, const PuzzleState& before, const PuzzleState& after, const DecidedCell& decided)
{
    const bool shaped = before.cells[decided.cell.x][decided.cell.y].piece == PIECE_SHIP;
    std::optional<CellReason> reason;
    switch (step.kind) {
    case StepKind::GivenCells: break;
    case StepKind::Pass: reason = byPass(step.pass, before, after, decided); break;
    case StepKind::OneCellTrial:
        if (step.completedBoard) {
            reason = CellReason{StepReason::TrialCompletes};
        } else if (decided.cell == step.cell) {
            reason = CellReason{step.assumedSea ? StepReason::SeaTrial : StepReason::ShipTrial};
        }
        break;
    case StepKind::TwoCellTrial:
        if (decided.cell == step.cell) reason = CellReason{StepReason::PairTrial};
        break;
    case StepKind::BoundTrial: break;
    case StepKind::Placement:
        if (!step.coversCells) {
            reason = CellReason{StepReason::PlacementCompletes};
        } else if (isShipPiece(decided.piece) && !shaped) {
            reason = CellReason{StepReason::PlacementCovers, Lines::Columns, 0, {0, 0}, step.placement.length};
        }
        break;
    }
    if (!reason && shaped) reason = CellReason{StepReason::ShipShape};
    if (!reason) reason = followsFromPieces(after, decided.cell);
    if (!reason && step.kind == StepKind::Pass) reason = CellReason{passReason(step.pass)};
    return reason.value_or(CellReason{StepReason::AllShipsPlaced});
}

}  // namespace

const char* stepReasonName(StepReason kind)
{
    static const char* const NAMES[] = {
        "around-ship",     "ship-goes-on",    "fleet-found",     "line-satisfied",   "line-full",
        "all-ships-placed", "line-needs-all", "one-spare-cell",  "middle-direction", "fleet-slots",
        "ship-shape",      "sea-contradicts", "ship-contradicts", "trial-completes", "pair-contradicts",
        "line-bound",      "placement-covers", "placement-completes", "full-search",
    };
    static_assert(std::size(NAMES) == std::size_t(StepReason::FullSearch) + 1);
    return NAMES[int(kind)];
}

std::vector<ExplainedStep> explainStep(const DeductionStep& step, const PuzzleState& before, const PuzzleState& after)
{
    std::vector<ExplainedStep> groups;
    if (step.kind == StepKind::BoundTrial) {
        groups.push_back({step, lineReason(StepReason::LineBound, step.lines, step.line), {}});
        return groups;
    }
    for (const DecidedCell& decided : decidedCells(before, after)) {
        const CellReason reason = reasonOf(step, before, after, decided);
        auto group = std::ranges::find(groups, reason, &ExplainedStep::reason);
        if (group == groups.end()) group = groups.insert(groups.end(), ExplainedStep{step, reason, {}});
        group->cells.push_back(decided);
    }
    // The rule's own cells first, what follows from them after.
    std::stable_partition(groups.begin(), groups.end(),
                          [](const ExplainedStep& group) { return !isConsequence(group.reason.kind); });
    if (groups.empty() && step.contradiction) groups.push_back({step, CellReason{}, {}});
    return groups;
}

PuzzleState boardAsComposed(const PuzzleState& board)
{
    PuzzleState state = board;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            Cell& cell = state.cells[x][y];
            if (cell.given == 1) continue;
            if (isPalettePiece(cell.piece)) {
                cell.given = 1;
            } else {
                cell.piece = PIECE_UNDECIDED;
            }
        }
    }
    state.solveStatus = STATUS_NONE;
    return state;
}

ExplainedSolve explainSolve(const PuzzleState& board, const std::function<bool(const ExplainedStep&)>& visit,
                            const CancelToken* cancel)
{
    ExplainedSolve solve{boardAsComposed(board), std::nullopt};
    const StepVisitor visitor = [&visit](const DeductionStep& step, const PuzzleState& before, const PuzzleState& after) {
        for (const ExplainedStep& explained : explainStep(step, before, after)) {
            if (!visit(explained)) return false;
        }
        return true;
    };
    solve.stopped = solveStepByStep(solve.solved, visitor, {cancel});
    return solve;
}

PuzzleExplanation explainPuzzle(const ComposedPuzzle& puzzle, const CancelToken* cancel)
{
    PuzzleExplanation explanation;
    // A contradiction ends the deductions: the passes of its cycle still run,
    // but no step after it is one of the solution's.
    bool contradicted = false;
    const ExplainedSolve solve = explainSolve(creationState(puzzle), [&](const ExplainedStep& step) {
        contradicted = contradicted || step.source.contradiction;
        if (!contradicted) explanation.steps.push_back(step);
        return true;
    }, cancel);
    explanation.stopped = solve.stopped;
    if (explanation.stopped) return explanation;
    const CheckedEnd checked = checkDeductionsEnd(puzzle, solve.solved, cancel);
    explanation.end = checked.end;
    explanation.stopped = checked.stopped;
    return explanation;
}
