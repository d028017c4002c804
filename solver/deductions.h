// The program's deductions as the rest of the program sees them: the table
// of the passes (solver/deduction_passes.h), a run to a chosen depth, and a
// stepwise run that says what each step decided and by which pass or trial.
#pragma once

#include <cstdint>
#include <optional>

#include "model/puzzle_state.h"
#include "solver/deduction_limits.h"
#include "solver/deduction_passes.h"

enum class DeductionDepth : std::uint8_t {
    Rules,       // the passes to their fixed point
    Trials,      // and the one-cell, two-cell and line-bound trials
    Placements,  // and the trial placements: the automatic solve
};

// Runs the deductions of the depth on the puzzle on the board, in place; no
// player's piece may be on it. solveStatus: 0 when the board is complete, 1
// on a contradiction, 2 when the deductions of the depth stall (and 5 for a
// second solution found by the trials). At the depth Placements it is the
// automatic solve (autoSolve), which also gives every given cell back its
// composed code. When the run stopped (the reason is returned) the board
// and solveStatus mean nothing.
std::optional<StopReason> runDeductions(PuzzleState& state, DeductionDepth depth, const DeductionLimits& limits = {});

enum class StepKind : std::uint8_t {
    GivenCells,    // what the pieces on the board fix around them
    Pass,          // one run of a deduction pass
    OneCellTrial,  // a cell assumed sea (or a ship) runs into a contradiction: it is the other
};

struct DeductionStep {
    StepKind kind = StepKind::GivenCells;
    PassId pass = PassId::SatisfiedLines;  // for Pass
    BoardCell trialCell{0, 0};             // for OneCellTrial
    bool assumedSea = false;               // for OneCellTrial: the assumption that failed
    // The step met a contradiction: the board cannot be completed from here,
    // and the run ends with it.
    bool contradiction = false;
};

// The deductions step by step from a board, every piece on it taken as
// given: the pieces' own consequences, then the passes in their order cycle
// after cycle, each pass run that changed a cell (or met a contradiction) a
// step, and when the passes stall the first one-cell trial (in scan order,
// sea before a ship) that fails, after which the passes go on.
class DeductionSteps {
public:
    explicit DeductionSteps(const PuzzleState& board);

    // The next step, or nothing when the deductions go no further: the
    // board is complete, a step met a contradiction, or no trial decides a
    // cell.
    std::optional<DeductionStep> next();

    // The working state before and after the last step.
    const PuzzleState& before() const { return before_; }
    const PuzzleState& after() const { return working_; }

private:
    enum class Phase : std::uint8_t { Start, Passes, Ended };

    std::optional<DeductionStep> nextPassStep();
    std::optional<DeductionStep> nextTrialStep();

    PuzzleState before_;
    PuzzleState working_;
    Phase phase_ = Phase::Start;
    int nextPass_ = 0;            // the pass the cycle runs next
    bool cycleChanged_ = false;   // a pass of the cycle so far changed the state
};
