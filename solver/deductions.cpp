#include "solver/deductions.h"

#include "solver/auto_solve.h"
#include "solver/trial_search.h"
#include "solver/working_state.h"

std::optional<StopReason> runDeductions(PuzzleState& state, DeductionDepth depth, const DeductionLimits& limits)
{
    if (depth == DeductionDepth::Placements) return autoSolve(state, limits);
    buildWorkingState(state);
    if (state.solveStatus == STATUS_INVALID) return std::nullopt;
    if (depth == DeductionDepth::Rules) {
        propagate(state);
        return std::nullopt;
    }
    SearchState search;
    search.limits = limits;
    solveWithTrials(state, search);
    return search.stopped;
}

DeductionSteps::DeductionSteps(const PuzzleState& board) : working_(board)
{
    for (int x = 1; x <= working_.boardWidth; ++x) {
        for (int y = 1; y <= working_.boardHeight; ++y) {
            Cell& cell = working_.cells[x][y];
            if (cell.given == 1) continue;
            if (isPalettePiece(cell.piece)) {
                cell.given = 1;
            } else {
                cell.piece = PIECE_UNDECIDED;
            }
        }
    }
    working_.solveStatus = STATUS_NONE;
}

std::optional<DeductionStep> DeductionSteps::next()
{
    switch (phase_) {
    case Phase::Start: {
        before_ = working_;
        for (int x = 1; x <= before_.boardWidth; ++x) {
            for (int y = 1; y <= before_.boardHeight; ++y) before_.cells[x][y].piece = PIECE_UNDECIDED;
        }
        buildWorkingState(working_);
        DeductionStep step{StepKind::GivenCells};
        step.contradiction = working_.solveStatus == STATUS_INVALID;
        phase_ = step.contradiction ? Phase::Ended : Phase::Passes;
        return step;
    }
    case Phase::Passes: {
        if (auto step = nextPassStep()) return step;
        if (phase_ == Phase::Ended) return std::nullopt;
        if (auto step = nextTrialStep()) return step;
        phase_ = Phase::Ended;
        return std::nullopt;
    }
    case Phase::Ended: break;
    }
    return std::nullopt;
}

// Runs the passes of the cycle until one changes a cell or meets a
// contradiction; nothing when a whole cycle made no progress.
std::optional<DeductionStep> DeductionSteps::nextPassStep()
{
    for (;;) {
        if (nextPass_ == 0) working_.progressMade = 0;
        const DeductionPassInfo& pass = DEDUCTION_PASSES[nextPass_];
        before_ = working_;
        pass.run(working_);
        nextPass_ = (nextPass_ + 1) % PASS_COUNT;
        const bool contradiction = working_.solveStatus == STATUS_INVALID;
        if (contradiction) phase_ = Phase::Ended;
        if (contradiction || before_.cells != working_.cells) {
            DeductionStep step{StepKind::Pass, pass.id};
            step.contradiction = contradiction;
            return step;
        }
        if (nextPass_ == 0 && working_.progressMade == 0) return std::nullopt;
    }
}

// The first one-cell trial that fails, with its decision kept; the passes
// then start a new cycle.
std::optional<DeductionStep> DeductionSteps::nextTrialStep()
{
    for (int x = 1; x <= working_.boardWidth; ++x) {
        for (int y = 1; y <= working_.boardHeight; ++y) {
            if (working_.cells[x][y].piece != PIECE_UNDECIDED) continue;
            for (const bool assumeSea : {true, false}) {
                PuzzleState trial = working_;
                assumeSea ? markSea(trial, x, y) : markShip(trial, x, y);
                propagate(trial);
                if (trial.solveStatus != STATUS_INVALID) continue;
                // The decision's own contradiction, if any, is for the
                // passes to find again.
                before_ = working_;
                assumeSea ? markShip(working_, x, y) : markSea(working_, x, y);
                working_.solveStatus = STATUS_NONE;
                nextPass_ = 0;
                DeductionStep step{StepKind::OneCellTrial};
                step.trialCell = {x, y};
                step.assumedSea = assumeSea;
                return step;
            }
        }
    }
    return std::nullopt;
}
