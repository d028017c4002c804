// The solution as the program's deductions find it, step by step, each
// step with the cells it decided and what decided them: the passes' rules
// (naming the line, the ship or the piece), the trials (the assumption and
// the contradiction it runs into), the placements of the longest ship. The
// hint takes its next cell from it; the explanation view and the tool's
// explain command show all of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/cancel_token.h"
#include "exact/sound_outcome.h"
#include "model/composed_puzzle.h"
#include "solver/deduction_step.h"

enum class StepReason : std::uint8_t {
    AroundShip,          // sea beside or at the corner of the ship piece `about`
    ShipGoesOn,          // a ship ahead of the end or beside the middle `about`
    FleetFound,          // every ship of the fleet is on the board: the rest is sea
    LineSatisfied,       // the line's number is reached: the rest is sea
    LineFull,            // a line without a number can take no more ships
    AllShipsPlaced,      // as many undecided cells as ship cells left: all ships
    LineNeedsAll,        // the line needs every undecided cell it has
    OneSpareCell,        // the line has just one more sea cell among its non-sea cells
    MiddleDirection,     // the direction of the middle piece `about`
    FleetSlots,          // the ships of `length` cells left fit in no other place
    ShipShape,           // the shape of a ship cell, from its neighbours
    SeaTrial,            // sea there runs into the step's contradiction: a ship
    ShipTrial,           // a ship there runs into the step's contradiction: sea
    TrialCompletes,      // a ship there completes the board without a contradiction
    PairTrial,           // the assumption leaves another cell neither sea nor a ship
    LineBound,           // a line without a number takes fewer ship cells than it seemed
    PlacementCovers,     // every placement of the last ship of `length` cells left covers the cells
    PlacementCompletes,  // the first placement of the ship that does not fail completes the board
    FullSearch,          // not the deductions: every solution has it, as the full search proves
};

// The reason's name for the tools: "around-ship", "sea-contradicts", ….
const char* stepReasonName(StepReason kind);

// What decided a group of cells.
struct CellReason {
    StepReason kind = StepReason::FullSearch;
    Lines lines = Lines::Columns;  // line reasons: the column or the row `line`
    int line = 0;
    BoardCell about{0, 0};  // piece reasons: the piece the cells follow from
    int length = 0;         // FleetSlots, PlacementCovers: the ship's length
    bool operator==(const CellReason&) const = default;
};

struct DecidedCell {
    BoardCell cell;
    Piece piece;  // PIECE_SHIP while the shape is open
    bool operator==(const DecidedCell&) const = default;
};

// A step of the explanation: the cells one reason decided, in scan order.
// A step of the solve that decided cells for several reasons (a pass over
// many lines, the sea around the ships it placed) makes several; a bound
// trial decides no cell.
struct ExplainedStep {
    DeductionStep source;
    CellReason reason;
    std::vector<DecidedCell> cells;
};

// Explains a step of the solve: its cells grouped by what decided them, the
// rule's own first, their consequences (the sea around a new ship, the
// ship ahead of an end) after.
std::vector<ExplainedStep> explainStep(const DeductionStep& step, const PuzzleState& before, const PuzzleState& after);

// The state the deductions start from: the board's pieces all taken as
// given (a player's pieces too), anything else undecided, no status.
PuzzleState boardAsComposed(const PuzzleState& board);

// The solve of `board` (boardAsComposed) explained step by step, each step
// handed to `visit` as it is taken; false from it stops the solve. Returns
// the state the solve left and whether it stopped.
struct ExplainedSolve {
    PuzzleState solved;
    std::optional<StopReason> stopped;
};
ExplainedSolve explainSolve(const PuzzleState& board, const std::function<bool(const ExplainedStep&)>& visit,
                            const CancelToken* cancel = nullptr);

struct PuzzleExplanation {
    std::vector<ExplainedStep> steps;
    DeductionsEnd end = DeductionsEnd::BeyondDeductions;
    std::optional<StopReason> stopped;  // cancelled: the rest means nothing
};

// The whole explanation of a composed puzzle: the steps up to the end of
// the deductions (a contradiction they meet ends them, and is no step).
PuzzleExplanation explainPuzzle(const ComposedPuzzle& puzzle, const CancelToken* cancel = nullptr);
