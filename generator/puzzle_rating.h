// How hard a composed puzzle is, from what the program's deductions need to
// solve it: the rounds of rules, the trials (an assumption that runs into
// a contradiction) and the trial placements. Published puzzles' labels
// follow the trials above all: an easy puzzle needs none, a medium one one
// or two, a hard one more; a long chain of rule rounds makes a puzzle
// harder too.
#pragma once

#include <cstdint>
#include <optional>

#include "exact/sound_outcome.h"
#include "model/cancel_token.h"
#include "model/composed_puzzle.h"
#include "model/puzzle_state.h"
#include "solver/deduction_limits.h"

enum class DifficultyLevel : std::uint8_t {
    Easy,    // やさしい
    Medium,  // ふつう
    Hard,    // むずかしい
    Expert,  // とてもむずかしい: the placement search
};

// What the deductions took to solve the puzzle, step by step.
struct StepCounts {
    int ruleRounds = 0;     // rounds of the rule passes that decided a cell
    int ruleSteps = 0;      // runs of a rule pass that decided a cell
    int oneCellTrials = 0;  // a cell assumed sea or a ship, and the other found (or the board completed)
    int twoCellTrials = 0;  // a cell assumed, after which another can be neither sea nor a ship
    int boundTrials = 0;    // a line without a number assumed to take as much as it can
    int placements = 0;     // steps of the placement search
    bool operator==(const StepCounts&) const = default;
};

// The score: 2 per rule round, 10 per one-cell trial and per bound trial,
// 20 per two-cell trial, 100 per placement step; on a board of more than
// 100 cells, per 100 cells (rounded), so that a large board made of easy
// parts is easy.
int difficultyScore(const StepCounts& steps, int boardCells);

// The level of a solved puzzle: Expert when it needs the placement search;
// otherwise by the score, Easy below 10 (rules alone, a few rounds),
// Medium below 40 (a trial or two), Hard from 40.
DifficultyLevel difficultyLevel(const StepCounts& steps, int boardCells);

// The deductions' solve of a composed puzzle, counted step by step. The
// count may end early, once the puzzle is sure to be rated above `highest`
// (the level only grows with the steps): the rest of the solve is not run.
struct CountedSolve {
    StepCounts steps;
    PuzzleState end;            // the board the solve left (where it ended early, too)
    bool aboveHighest = false;  // ended early
    // Cancelled, or gave up at the limits' placements: the rest means nothing.
    std::optional<StopReason> stopped;
    // Every step decided what the puzzle forces: none kept an assumption
    // because it completed the board. A board solved so is the only solution.
    bool forcedOnly = true;
    // What the forced steps decided: the board before the first kept
    // assumption, or the end (where the count ended early, what its last
    // step left). Every solution agrees with it.
    CellTable forcedBoard{};
};

CountedSolve countSolveSteps(const ComposedPuzzle& puzzle, const DeductionLimits& limits = {},
                             DifficultyLevel highest = DifficultyLevel::Expert);

struct PuzzleRating {
    // Solved: the level and the score mean what they say; otherwise the
    // puzzle is not unique, has no solution, or the deductions cannot
    // solve it.
    DeductionsEnd end = DeductionsEnd::BeyondDeductions;
    DifficultyLevel level = DifficultyLevel::Easy;
    int score = 0;
    StepCounts steps;                   // up to where the deductions end
    std::optional<StopReason> stopped;  // cancelled: the rest means nothing
};

PuzzleRating ratePuzzle(const ComposedPuzzle& puzzle, const CancelToken* cancel = nullptr);

// The level's names: "easy", "medium", "hard", "expert", and the window's
// "やさしい", "ふつう", "むずかしい", "とてもむずかしい".
const char* difficultyName(DifficultyLevel level);
const char* difficultyNameJapanese(DifficultyLevel level);
std::optional<DifficultyLevel> difficultyFromName(const std::string& name);
