#include "solver/trial_search.h"

#include <bit>

#include "solver/sea_mark_effects.h"
#include "solver/working_state.h"

void visitStep(SearchState& search, const DeductionStep& step, const PuzzleState& before, const PuzzleState& after)
{
    if (!(*search.visit)(step, before, after)) search.stopped = StopReason::Cancelled;
}

bool stopRequested(SearchState& search)
{
    if (!search.stopped) {
        if (isCancelled(search.limits.cancel)) {
            search.stopped = StopReason::Cancelled;
        } else if (search.placementsTried > search.limits.placements) {
            search.stopped = StopReason::GaveUp;
        }
    }
    return search.stopped.has_value();
}

namespace {

// Cycles of the passes run one after another on a state that nothing else
// changes in between. A pass only reads the state and changes it through
// the primitives, which set progressMade; so a pass whose last run changed
// nothing, with no change since, would change nothing again and is
// skipped. (Had that run raised a contradiction, the cycles would have
// ended.)
class PassCycles {
public:
    // `resting`: the passes known to do nothing on the state as it is, as
    // if they had just run on it.
    explicit PassCycles(unsigned resting = 0)
    {
        for (int pass = 0; pass < PASS_COUNT; ++pass) {
            if ((resting & (1U << pass)) != 0) lastRun_[pass] = runs_++;
        }
    }

    // One cycle; progressMade ends as if every pass had run. With a search
    // that explains, each pass run that changes a cell or meets a
    // contradiction is a step.
    void run(PuzzleState& state, SearchState* explained = nullptr)
    {
        bool progress = false;
        for (int pass = 0; pass < PASS_COUNT; ++pass) {
            if (lastRun_[pass] > lastChange_) continue;
            state.progressMade = 0;
            if (explained != nullptr) {
                if (explained->stopped) break;
                runExplained(state, *explained, DEDUCTION_PASSES[pass]);
            } else {
                DEDUCTION_PASSES[pass].run(state);
            }
            lastRun_[pass] = runs_;
            if (state.progressMade == 1) {
                lastChange_ = runs_;
                progress = true;
            }
            ++runs_;
        }
        state.progressMade = progress ? 1 : 0;
    }

private:
    static void runExplained(PuzzleState& state, SearchState& search, const DeductionPassInfo& pass)
    {
        clearContradictionNote();
        const PuzzleState before = state;
        pass.run(state);
        DeductionStep step{StepKind::Pass, pass.id};
        step.contradiction = state.solveStatus == STATUS_INVALID && before.solveStatus != STATUS_INVALID;
        if (step.contradiction) {
            if (const ContradictionNote* note = activeContradictionNote()) step.why = note->first();
        }
        if (step.contradiction || before.cells != state.cells) visitStep(search, step, before, state);
    }

    std::array<long, PASS_COUNT> lastRun_{-1, -1, -1, -1, -1, -1};  // each pass's last run, by number
    long lastChange_ = -1;  // the number of the last run that changed the state
    long runs_ = 0;
};

enum class CycleOutcome { Finished, Progress, Stalled };

// One cycle of the passes and the checks after it. Finished: a
// contradiction, or a complete board (checked against the fleet).
CycleOutcome runCheckedCycle(PuzzleState& state, PassCycles& cycles, SearchState* explained = nullptr)
{
    state.progressMade = 0;
    cycles.run(state, explained);
    if (state.unknownCells < 0) {
        raiseContradiction(state, {ContradictionKind::BoardShort, Lines::Columns, 0, {}, state.shipCellsLeft, 0});
    }
    if (state.solveStatus == STATUS_INVALID) return CycleOutcome::Finished;
    if (state.unknownCells == 0) {
        if (remainingShips(state) != 0) raiseContradiction(state, {ContradictionKind::ShipsMissing});
        return CycleOutcome::Finished;
    }
    return state.progressMade == 1 ? CycleOutcome::Progress : CycleOutcome::Stalled;
}

void propagate(PuzzleState& state, unsigned restingPasses)
{
    state.solveStatus = STATUS_NONE;  // only what the passes raise counts
    PassCycles cycles(restingPasses);
    for (;;) {
        const CycleOutcome outcome = runCheckedCycle(state, cycles);
        if (outcome == CycleOutcome::Finished) return;
        if (outcome == CycleOutcome::Stalled) {
            state.solveStatus = STATUS_UNSOLVABLE;
            return;
        }
    }
}

bool isUndecided(const PuzzleState& state, int x, int y) { return state.cells[x][y].piece == PIECE_UNDECIDED; }

void assume(PuzzleState& state, int x, int y, bool sea)
{
    if (sea) {
        markSea(state, x, y);
    } else {
        markShip(state, x, y);
    }
}

// Keeps the decision the failed trial forces: the state before the trial
// with the cell marked the other way. The mark's own contradiction, if
// any, is for the next cycle to find again.
void decide(PuzzleState& state, const SearchState& search, int x, int y, bool sea)
{
    restoreSnapshot(state, search.trialBase);
    assume(state, x, y, sea);
    state.solveStatus = STATUS_NONE;
}

// The passes sure to do nothing right after assuming (x, y).
// `stableScreen`: the screen of the board when it is stable (every pass
// has run on it without effect), else null. On a stable board a sea mark
// wakes only some of the passes.
unsigned restingAfter(const PuzzleState& state, int x, int y, bool sea, const SeaMarkScreen* stableScreen)
{
    return sea && stableScreen != nullptr ? ALL_PASSES & ~stableScreen->passesWoken(state, x, y) : 0U;
}

// The contradiction an assumption ran into, when the solve is explained.
std::optional<Contradiction> notedContradiction()
{
    const ContradictionNote* note = activeContradictionNote();
    return note != nullptr ? note->first() : std::nullopt;
}

DeductionStep trialStep(StepKind kind, int x, int y, bool assumedSea)
{
    DeductionStep step{kind};
    step.cell = {x, y};
    step.assumedSea = assumedSea;
    return step;
}

bool failsAfter(PuzzleState& state, int x, int y, bool sea, unsigned restingPasses)
{
    clearContradictionNote();
    assume(state, x, y, sea);
    propagate(state, restingPasses);
    return state.solveStatus == STATUS_INVALID;
}

// A sea assumption on a stable board that wakes no pass: its propagation
// would stall at once, and the caller would take the mark back. Leaves the
// state as that would, without making the mark.
void stallWithoutMark(PuzzleState& state)
{
    state.solveStatus = STATUS_UNSOLVABLE;
    state.progressMade = 0;
}

enum class TrialOutcome { Decided, Undecided, Stopped };

// Whether the board's last undecided cell, in the order of the trials, is
// one the screen leaves out.
bool lastUndecidedLeftOut(const PuzzleState& state, const SeaMarkScreen& screen)
{
    for (int x = state.boardWidth; x >= 1; --x) {
        for (int y = state.boardHeight; y >= 1; --y) {
            if (isUndecided(state, x, y)) return (screen.rowsThatMayWake(x) >> y & 1U) == 0;
        }
    }
    return false;
}

// Keeps the board an assumption of the one-cell trials led to, for the
// two-cell trials, and brings the state back to the board at trialBase.
void keepAssumedAndRestore(PuzzleState& state, SearchState& search, int x, int y, bool sea)
{
    const AlikeLines alike = linesAlike(state, search.trialBase, search.trialShipRows);
    search.assumed.keep(state, x, y, sea, alike);
    restoreSnapshotColumns(state, search.trialBase, lineBits(state.boardWidth) & ~alike.columns);
}

// The board is stable: the passes have stalled on it.
TrialOutcome oneCellTrials(PuzzleState& state, SearchState& search)
{
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (!isUndecided(state, x, y)) continue;
            if (stopRequested(search)) return TrialOutcome::Stopped;
            search.seaTrialSolved = 0;
            const unsigned resting = restingAfter(state, x, y, true, &search.trialScreen);
            if (resting == ALL_PASSES) {
                stallWithoutMark(state);  // the board stays open: not solved by sea
            } else {
                if (failsAfter(state, x, y, true, resting)) {
                    search.step = trialStep(StepKind::OneCellTrial, x, y, true);
                    search.step.why = notedContradiction();
                    decide(state, search, x, y, false);
                    return TrialOutcome::Decided;
                }
                if (state.unknownCells == 0) search.seaTrialSolved = 1;
                keepAssumedAndRestore(state, search, x, y, true);
            }
            if (failsAfter(state, x, y, false, 0)) {
                search.step = trialStep(StepKind::OneCellTrial, x, y, false);
                search.step.why = notedContradiction();
                decide(state, search, x, y, true);
                return TrialOutcome::Decided;
            }
            if (state.unknownCells == 0) {
                search.step = trialStep(StepKind::OneCellTrial, x, y, false);
                search.step.completedBoard = true;
                // The ship assumption completed the board and stays; when
                // sea completed it as well, the puzzle has two solutions.
                if (search.seaTrialSolved == 1) {
                    state.altCellX = x;
                    state.altCellY = y;
                    state.solveStatus = STATUS_ALTERNATIVE;
                } else {
                    state.solveStatus = STATUS_NONE;
                }
                return TrialOutcome::Decided;
            }
            keepAssumedAndRestore(state, search, x, y, false);
        }
    }
    return TrialOutcome::Undecided;
}

// Whether, after assuming (x, y), some other undecided cell can be neither
// sea nor ship. Leaves the state of the assumption (level 2), which
// `restoreNested()` brings back. `stableScreen`: the screen of the board
// when it is stable, else null.
template <typename RestoreNested>
TrialOutcome pairFails(PuzzleState& state, SearchState& search, RestoreNested restoreNested,
                       const SeaMarkScreen* stableScreen)
{
    // Only the cells the screen cannot leave out are looked at; a cell left
    // out wakes no pass, so its sea holds.
    for (int l = 1; l <= state.boardWidth; ++l) {
        for (std::uint32_t rows = stableScreen != nullptr ? stableScreen->rowsThatMayWake(l) : ~0U; rows != 0;
             rows &= rows - 1) {
            const int m = std::countr_zero(rows);
            if (m > state.boardHeight) break;
            if (!isUndecided(state, l, m)) continue;
            if (stopRequested(search)) return TrialOutcome::Stopped;
            const unsigned resting = restingAfter(state, l, m, true, stableScreen);
            if (resting == ALL_PASSES) {
                stallWithoutMark(state);
                continue;  // sea holds
            }
            // The ship assumption is tried only when sea failed: the state is
            // restored after either, so the outcome is the same.
            const bool seaFails = failsAfter(state, l, m, true, resting);
            const std::optional<Contradiction> seaWhy = notedContradiction();
            restoreNested();
            if (seaFails) {
                const bool shipFails = failsAfter(state, l, m, false, 0);
                const std::optional<Contradiction> shipWhy = notedContradiction();
                restoreNested();
                if (shipFails) {
                    search.step.other = {l, m};
                    search.step.why = seaWhy;
                    search.step.whyOther = shipWhy;
                    return TrialOutcome::Decided;
                }
            }
        }
    }
    // Left as a sea that holds leaves it, when the last undecided cell is one
    // left out.
    if (stableScreen != nullptr && lastUndecidedLeftOut(state, *stableScreen)) stallWithoutMark(state);
    return TrialOutcome::Undecided;
}

// The board is stable: the passes have stalled on it.
TrialOutcome twoCellTrials(PuzzleState& state, SearchState& search)
{
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (!isUndecided(state, x, y)) continue;
            for (const bool sea : {true, false}) {
                if (stopRequested(search)) return TrialOutcome::Stopped;
                const unsigned resting = restingAfter(state, x, y, sea, &search.trialScreen);
                AlikeLines alike;  // the lines as at trialBase after the assumption
                const bool kept = search.assumed.restore(state, x, y, sea, alike);
                if (!kept) {
                    assume(state, x, y, sea);
                    propagate(state, resting);
                    saveSnapshot(state, search.nestedBase);
                    // A sea mark that woke no pass changed only its own lines.
                    alike = resting == ALL_PASSES ? allLinesBut(state, x, y)
                                                  : linesAlike(state, search.trialBase, search.trialShipRows);
                }
                const auto restoreNested = [&] {
                    if (kept) {
                        restoreSnapshot(state, search.trialBase);
                        search.assumed.restore(state, x, y, sea, alike);
                    } else {
                        restoreSnapshot(state, search.nestedBase);
                    }
                };
                TrialOutcome outcome;
                if (state.solveStatus != STATUS_UNSOLVABLE) {
                    outcome = pairFails(state, search, restoreNested, nullptr);
                } else {
                    search.nestedScreen.buildAlike(state, search.trialScreen, alike);
                    outcome = pairFails(state, search, restoreNested, &search.nestedScreen);
                }
                if (outcome == TrialOutcome::Stopped) return outcome;
                if (outcome == TrialOutcome::Decided) {
                    search.step.kind = StepKind::TwoCellTrial;
                    search.step.cell = {x, y};
                    search.step.assumedSea = sea;
                    decide(state, search, x, y, !sea);
                    return outcome;
                }
                restoreSnapshotColumns(state, search.trialBase, lineBits(state.boardWidth) & ~alike.columns);
            }
        }
    }
    return TrialOutcome::Undecided;
}

// The one-cell trials, then the two-cell trials, on the board saved at
// trialBase; a board on which they find nothing is remembered with the
// reads of its bounds.
TrialOutcome sweepCellTrials(PuzzleState& state, SearchState& search)
{
    BoundReads reads;
    TrialOutcome outcome;
    {
        const BoundReadsScope noted(reads);
        search.trialScreen.build(state);
        search.assumed.forget(state);
        search.trialShipRows = shipRowsOf(state);
        outcome = oneCellTrials(state, search);
        if (outcome == TrialOutcome::Undecided) outcome = twoCellTrials(state, search);
    }
    if (outcome == TrialOutcome::Undecided) {
        search.exhausted.remember(search.trialBase, reads);
    } else {
        search.exhausted.forget();
    }
    return outcome;
}

// Assumes that an unclued line takes exactly its bound; when that fails,
// the bound shrinks by one. The board is stable.
TrialOutcome boundTrials(PuzzleState& state, SearchState& search, Lines lines)
{
    LineTables t = lineTables(state, lines);
    for (int line = 1; line <= t.count; ++line) {
        if (t.remain[line] <= UNCLUED_BASE) continue;
        if (stopRequested(search)) return TrialOutcome::Stopped;
        clearContradictionNote();
        t.remain[line] -= UNCLUED_BASE;
        propagate(state, PASSES_RESTING_AFTER_BOUND);
        const bool failed = state.solveStatus == STATUS_INVALID;
        restoreSnapshot(state, search.trialBase);
        if (failed) {
            search.step = DeductionStep{StepKind::BoundTrial};
            search.step.why = notedContradiction();
            --t.remain[line];
            search.step.lines = lines;
            search.step.line = line;
            search.step.bound = t.remain[line] % UNCLUED_BASE;
            checkLineSums(state, lines);
            state.solveStatus = STATUS_NONE;
            return TrialOutcome::Decided;
        }
    }
    return TrialOutcome::Undecided;
}

}  // namespace

void propagate(PuzzleState& state) { propagate(state, 0); }

void trialSearch(PuzzleState& state, SearchState& search)
{
    saveSnapshot(state, search.trialBase);
    const std::optional<PuzzleState> before = search.visit != nullptr ? std::optional(state) : std::nullopt;
    TrialOutcome outcome =
        search.exhausted.covers(state) ? TrialOutcome::Undecided : sweepCellTrials(state, search);
    if (outcome == TrialOutcome::Undecided) outcome = boundTrials(state, search, Lines::Columns);
    if (outcome == TrialOutcome::Undecided) outcome = boundTrials(state, search, Lines::Rows);
    if (outcome == TrialOutcome::Undecided) state.solveStatus = STATUS_UNSOLVABLE;
    if (outcome == TrialOutcome::Decided && before) visitStep(search, search.step, *before, state);
}

void runSolveLoop(PuzzleState& state, SearchState& search, FinalFallback fallback)
{
    PassCycles cycles;
    for (;;) {
        const CycleOutcome outcome = runCheckedCycle(state, cycles, search.visit != nullptr ? &search : nullptr);
        if (search.stopped) return;
        if (outcome == CycleOutcome::Finished) return;  // a 5 left by a trial survives
        if (outcome == CycleOutcome::Progress) continue;
        cycles = PassCycles{};  // the trials and the fallback change the state
        trialSearch(state, search);
        if (search.stopped) return;
        if (state.solveStatus != STATUS_UNSOLVABLE) continue;
        if (fallback == nullptr) return;
        fallback(state, search);
        if (search.stopped || state.solveStatus == STATUS_UNSOLVABLE) return;
    }
}

void solveWithTrials(PuzzleState& state, SearchState& search)
{
    state.solveStatus = STATUS_NONE;
    runSolveLoop(state, search, nullptr);
}
