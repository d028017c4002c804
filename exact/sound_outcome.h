// Makes the outcome of the deductions true. The deductions stay the
// program's logic and their answer stands wherever it is true; where it is
// not, the exact solver's answer replaces it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/cancel_token.h"
#include "model/composed_puzzle.h"

// `composed` is the puzzle the solve began from, `solved` the state the
// deductions left, with status 0, 1, 2 or 5.
// Afterwards the status of `solved` is true:
// - a board the deductions completed that is a solution stays; the status
//   is 0 when it is the only solution and 5 otherwise, with the circle on
//   a cell that is a ship on the board and sea in another solution: the
//   deductions' own circle when it is such a cell, else the first such cell
//   in scan order;
// - status 2 stays, with its partial board;
// - status 1 on a puzzle without solution stays;
// - any other answer (status 0 or 5 with a board that is no solution, 1 on
//   a puzzle with a solution) is replaced: no solution gives status 1 with
//   the board as the deductions left it, else a solution with the given
//   cells as composed and status 0 or 5 as above.
// Returns StopReason::Cancelled when the token was cancelled before the
// outcome was settled (`solved` then means nothing), nothing otherwise.
// The direct search answers first; after `directSearchTries` tries it
// gives up and the SAT encoding answers (at once, for 0 tries). Either finds the same status and
// circle; where the deductions' board is replaced, the two may show
// different solutions.
inline constexpr long DIRECT_SEARCH_TRIES = 2000;  // a millisecond or two
std::optional<StopReason> makeOutcomeSound(const ComposedPuzzle& composed, PuzzleState& solved,
                                           const CancelToken* cancel = nullptr,
                                           long directSearchTries = DIRECT_SEARCH_TRIES);

// How the program's deductions end on a composed puzzle, as the exact
// solver finds it.
enum class DeductionsEnd : std::uint8_t {
    Solved,            // the deductions found the one solution
    NotUnique,         // the puzzle has more than one solution
    NoSolution,        // it has none
    BeyondDeductions,  // it has one, and the deductions stop short of it (or go wrong)
};

struct CheckedEnd {
    DeductionsEnd end = DeductionsEnd::BeyondDeductions;
    std::optional<StopReason> stopped;  // cancelled: the end means nothing
};

// `deduced`: the state the automatic solve of `puzzle` left (autoSolve,
// status 0, 1, 2 or 5).
CheckedEnd checkDeductionsEnd(const ComposedPuzzle& puzzle, const PuzzleState& deduced,
                              const CancelToken* cancel = nullptr);
