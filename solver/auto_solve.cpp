#include "solver/auto_solve.h"

#include "solver/working_state.h"

namespace {

using CountTable = std::array<std::array<std::int32_t, TABLE_SIZE>, TABLE_SIZE>;

struct PlacementSearch {
    int shipLength = 0;
    CountTable coverCount{};  // per cell, the placements that survived covering it
    int tried = 0;
    int survivors = 0;        // placements that did not end in a contradiction
    ShipPlacement completing;  // the placement that completed the board
};

bool placementFits(const PuzzleState& state, int x, int y, int dx, int dy, int n)
{
    bool addsCell = false;
    for (int i = 0; i < n; ++i) {
        const int piece = state.cells[x + i * dx][y + i * dy].piece;
        if (piece == PIECE_UNDECIDED) {
            addsCell = true;
        } else if (piece != PIECE_SHIP && piece != shipPieceAt(i, n, dx == 1)) {
            return false;
        }
    }
    return addsCell;
}

void place(PuzzleState& state, int x, int y, int dx, int dy, int n)
{
    for (int i = 0; i < n; ++i) {
        const int cx = x + i * dx;
        const int cy = y + i * dy;
        if (state.cells[cx][cy].piece == PIECE_UNDECIDED) markShip(state, cx, cy);
        if (state.cells[cx][cy].piece == PIECE_SHIP) setShape(state, cx, cy, shipPieceAt(i, n, dx == 1));
    }
}

enum class PlacementOutcome { TryNext, Completed, Stopped };

PlacementOutcome tryPlacement(PuzzleState& state, SearchState& search, PlacementSearch& placements, int x, int y,
                              int dx, int dy)
{
    const int n = placements.shipLength;
    if (!placementFits(state, x, y, dx, dy, n)) return PlacementOutcome::TryNext;
    if (stopRequested(search)) return PlacementOutcome::Stopped;
    ++search.placementsTried;
    ++placements.tried;

    place(state, x, y, dx, dy, n);
    solveWithTrials(state, search);
    if (search.stopped) return PlacementOutcome::Stopped;
    if (state.solveStatus != STATUS_INVALID) {
        for (int i = 0; i < n; ++i) ++placements.coverCount[x + i * dx][y + i * dy];
        ++placements.survivors;
        // The first placement that completes the board ends the search.
        if (state.unknownCells == 0) {
            placements.completing = {{x, y}, n, dx == 1};
            return PlacementOutcome::Completed;
        }
    }
    restoreSnapshot(state, search.placementBase);
    return PlacementOutcome::TryNext;
}

// Every placement of the ship along the lines of one direction whose
// counts leave room for it.
PlacementOutcome tryPlacementsIn(PuzzleState& state, SearchState& search, PlacementSearch& placements, Lines lines)
{
    const int n = placements.shipLength;
    LineTables t = lineTables(state, lines);
    const int dx = lines == Lines::Rows ? 1 : 0;
    const int dy = 1 - dx;
    for (int line = 1; line <= t.count; ++line) {
        if (t.unknown[line] <= 0 || t.clue[line] < n || t.nonSea[line] < n) continue;
        for (int along = 1; along <= t.length - n + 1; ++along) {
            const int x = lines == Lines::Columns ? line : along;
            const int y = lines == Lines::Columns ? along : line;
            const PlacementOutcome outcome = tryPlacement(state, search, placements, x, y, dx, dy);
            if (outcome != PlacementOutcome::TryNext) return outcome;
        }
    }
    return PlacementOutcome::TryNext;
}

void placementSearchAfterTrials(PuzzleState& state, SearchState& search)
{
    state.solveStatus = STATUS_NONE;
    placementSearch(state, search);
}

// What the placement search decided, as a step of the solve.
DeductionStep placementStep(const PlacementSearch& placements, bool coversCells)
{
    DeductionStep step{StepKind::Placement};
    step.placement = coversCells ? ShipPlacement{{0, 0}, placements.shipLength, false} : placements.completing;
    step.coversCells = coversCells;
    step.placementsTried = placements.tried;
    step.placementsSurvived = placements.survivors;
    return step;
}

// The solves under each trial placement are no steps of the solve: the
// visitor rests while the search runs and sees what it decided.
class VisitorAside {
public:
    explicit VisitorAside(SearchState& search) : search_(search), visit_(search.visit) { search.visit = nullptr; }
    ~VisitorAside() { search_.visit = visit_; }
    VisitorAside(const VisitorAside&) = delete;
    VisitorAside& operator=(const VisitorAside&) = delete;
    const StepVisitor* visitor() const { return visit_; }

private:
    SearchState& search_;
    const StepVisitor* visit_;
};

void searchPlacements(PuzzleState& state, SearchState& search, PlacementSearch& placements)
{
    int shipsLeft = 0;
    for (int k = FLEET_KINDS - 1; k >= 1 && placements.shipLength == 0; --k) {
        if (state.fleet[k].remaining > 0) {
            placements.shipLength = k + 1;
            shipsLeft = state.fleet[k].remaining;
        }
    }
    if (placements.shipLength == 0) {  // only submarines are left
        state.solveStatus = STATUS_UNSOLVABLE;
        return;
    }
    saveSnapshot(state, search.placementBase);
    for (const Lines lines : {Lines::Columns, Lines::Rows}) {
        const PlacementOutcome outcome = tryPlacementsIn(state, search, placements, lines);
        if (outcome != PlacementOutcome::TryNext) return;  // completed board and its status, or stopped
    }
    if (shipsLeft == 1) {
        // The last ship of its kind covers every cell that all surviving
        // placements cover.
        bool marked = false;
        for (int x = 1; x <= state.boardWidth; ++x) {
            for (int y = 1; y <= state.boardHeight; ++y) {
                if (state.cells[x][y].piece == PIECE_UNDECIDED && placements.coverCount[x][y] == placements.survivors) {
                    markShip(state, x, y);
                    marked = true;
                }
            }
        }
        if (marked) {
            state.solveStatus = STATUS_NONE;
            return;
        }
    }
    state.solveStatus = STATUS_UNSOLVABLE;
}

}  // namespace

void placementSearch(PuzzleState& state, SearchState& search)
{
    PlacementSearch placements;
    std::optional<PuzzleState> before;
    {
        const VisitorAside aside(search);
        if (aside.visitor() != nullptr) before = state;
        searchPlacements(state, search, placements);
    }
    const bool decided = state.solveStatus != STATUS_UNSOLVABLE && !search.stopped;
    if (decided && before) visitStep(search, placementStep(placements, state.unknownCells != 0), *before, state);
}

std::optional<StopReason> autoSolve(PuzzleState& state, const DeductionLimits& limits, const StepVisitor* visit)
{
    // A given cell can end with another code when it contradicts an earlier
    // one (a given end turned sea); the composed puzzle must not change.
    CellTable composed = state.cells;
    SearchState search;
    search.limits = limits;
    search.visit = visit;
    ContradictionNote note;
    std::optional<ContradictionScope> noting;
    std::optional<PuzzleState> before;
    if (visit != nullptr) {
        noting.emplace(note);
        before = state;
        for (int x = 1; x <= state.boardWidth; ++x) {
            for (int y = 1; y <= state.boardHeight; ++y) before->cells[x][y].piece = PIECE_UNDECIDED;
        }
    }
    buildWorkingState(state);
    if (before) {
        DeductionStep given{StepKind::GivenCells};
        given.contradiction = state.solveStatus == STATUS_INVALID;
        given.why = note.first();
        visitStep(search, given, *before, state);
    }
    if (state.solveStatus != STATUS_INVALID && !search.stopped) runSolveLoop(state, search, placementSearchAfterTrials);
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (composed[x][y].given == 1) state.cells[x][y].piece = composed[x][y].piece;
        }
    }
    // The placement that went past the limit may have been the last one
    // tried, with no later look at the limit.
    if (!search.stopped && search.placementsTried > limits.placements) return StopReason::GaveUp;
    return search.stopped;
}
