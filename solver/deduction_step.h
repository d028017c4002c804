// One step of the automatic solve as its explanation sees it: what kind of
// deduction it was, with the cells, lines, ship and contradictions that
// make its reason; the solve hands each to a visitor with the board before
// and after it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/puzzle_state.h"
#include "solver/contradiction.h"
#include "solver/deduction_passes.h"

enum class StepKind : std::uint8_t {
    GivenCells,    // what the given cells fix around them
    Pass,          // one run of a deduction pass that changed the board
    OneCellTrial,  // a cell assumed sea or a ship
    TwoCellTrial,  // a cell assumed sea or a ship, after which another cell can be neither
    BoundTrial,    // a line without a number assumed to take as many ship cells as it can
    Placement,     // the placements of the longest ship left
};

struct ShipPlacement {
    BoardCell first{0, 0};  // the top or left cell
    int length = 0;
    bool horizontal = false;
    bool operator==(const ShipPlacement&) const = default;
};

struct DeductionStep {
    StepKind kind = StepKind::GivenCells;
    PassId pass = PassId::SatisfiedLines;  // Pass

    // Trials: the cell assumed and the assumption. A one-cell trial whose
    // assumption completed the board keeps it (`completedBoard`); any other
    // trial's assumption failed, and the cell is the other way.
    BoardCell cell{0, 0};
    bool assumedSea = false;
    bool completedBoard = false;
    // Two-cell trial: the cell that the assumption leaves neither sea nor a
    // ship.
    BoardCell other{0, 0};
    // The contradiction the failed assumption ran into (for a two-cell
    // trial: `other` as sea), and for a two-cell trial `other` as a ship's.
    std::optional<Contradiction> why{};
    std::optional<Contradiction> whyOther{};

    // Bound trial: the line and the bound it drops to.
    Lines lines = Lines::Columns;
    int line = 0;
    int bound = 0;

    // Placement: the placement that completed the board, or (when
    // `coversCells`) the length whose surviving placements all cover the
    // cells decided; how many placements were tried and how many survived.
    ShipPlacement placement{};
    bool coversCells = false;
    int placementsTried = 0;
    int placementsSurvived = 0;

    // The step left a contradiction (`why` says which when known): the
    // solve ends with it.
    bool contradiction = false;
};

// Whether the step kept an assumption because it completed the board (a
// one-cell trial, the placement that completed it), not because the other
// way failed: it does not show that the board is the only solution.
inline bool keepsCompletingAssumption(const DeductionStep& step)
{
    return step.completedBoard || (step.kind == StepKind::Placement && !step.coversCells);
}

// Sees each step with the board before and after it; false stops the solve
// (StopReason::Cancelled).
using StepVisitor = std::function<bool(const DeductionStep& step, const PuzzleState& before, const PuzzleState& after)>;
