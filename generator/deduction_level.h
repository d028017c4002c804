// How far the program's deductions must go to solve a puzzle: the level
// of a puzzle, measured with the solver's public steps on a copy.
#pragma once

#include <atomic>
#include <climits>
#include <optional>

#include "model/puzzle_state.h"

// What the deductions need to solve the puzzle.
enum class PuzzleLevel {
    Easy,    // the deduction passes alone
    Medium,  // the one- and two-cell trials, no placement search
    Hard,    // the placement search
};

struct DeductionLimits {
    const std::atomic<bool>* cancel = nullptr;  // a request stops the run soon
    // A run that tries more trial placements than this counts as not
    // solving the puzzle, and is stopped soon after it passes the number.
    // The count alone decides, never the time, so the outcome is the same
    // on every machine.
    int placements = INT_MAX;
};

struct DeductionRun {
    bool solved = false;     // the run completed the board to the solution, with no status
    bool cancelled = false;  // stopped on request: the rest means nothing
    // The board the run left: the solution, or the cells it could not
    // decide (or decided wrongly) still open.
    CellTable board{};
};

// The deductions of one level on a copy of the composed puzzle (no
// player's piece on the board); each solves whatever a lower one solves:
// - easy: buildWorkingState and propagate;
// - medium: buildWorkingState and solveWithTrials;
// - hard: autoSolve, within the limit of placements.
// The cancel flag and the limit stop the run through its SolveControl.
DeductionRun runDeductions(const PuzzleState& puzzle, const CellTable& solution, PuzzleLevel level,
                           const DeductionLimits& limits = {});

struct LevelFound {
    std::optional<PuzzleLevel> level;  // the lowest level whose run solves the puzzle; nothing: none does
    bool cancelled = false;            // a run was stopped on request: the level means nothing
};

// The puzzle's level: the runs from easy upwards, up to `highest`.
LevelFound findLevel(const PuzzleState& puzzle, const CellTable& solution, PuzzleLevel highest,
                     const DeductionLimits& limits = {});
