// How far the program's deductions must go to solve a puzzle: the level
// of a puzzle, measured with the solver's deductions on a copy.
#pragma once

#include <optional>

#include "model/composed_puzzle.h"
#include "solver/deductions.h"

// What the deductions need to solve the puzzle.
enum class PuzzleLevel : std::uint8_t {
    Easy,    // the deduction passes alone
    Medium,  // the one- and two-cell trials, no placement search
    Hard,    // the placement search
};

// The deductions a level may use.
DeductionDepth depthOf(PuzzleLevel level);

struct LevelRun {
    bool solved = false;  // the run completed the board to the solution, with no status
    // The run stopped: Cancelled, and the rest means nothing; or GaveUp at
    // the limit of placements, which counts as not solving the puzzle.
    std::optional<StopReason> stopped;
    // The board the run left: the solution, or the cells it could not
    // decide (or decided wrongly) still open.
    CellTable board{};
};

// The deductions of the level on a copy of the composed puzzle; each level
// solves whatever a lower one solves.
LevelRun runLevel(const ComposedPuzzle& puzzle, const CellTable& solution, PuzzleLevel level,
                  const DeductionLimits& limits = {});

struct LevelFound {
    std::optional<PuzzleLevel> level;   // the lowest level whose run solves the puzzle; nothing: none does
    std::optional<StopReason> stopped;  // a run was cancelled: the level means nothing
};

// The puzzle's level: the runs from easy upwards, up to `highest`.
LevelFound findLevel(const ComposedPuzzle& puzzle, const CellTable& solution, PuzzleLevel highest,
                     const DeductionLimits& limits = {});
