// What the exact solver says of the composed puzzle itself: one solution,
// and whether it is the only one. The player's moves do not change the
// composed puzzle, so the answer, and the exact solver that found it, are
// kept for the hints and checks that follow, until the numbers, the fleet,
// the given cells or the size change.
#pragma once

#include <memory>
#include <optional>

#include "exact/exact_solver.h"
#include "model/composed_puzzle.h"

struct PuzzleAnalysis {
    enum Outcome { Unique, Several, None };
    Outcome outcome = None;
    CellTable solution{};  // one solution, for Unique and Several
};

class AnalysisCache {
public:
    // The analysis of the composed puzzle, worked out when it is new.
    const PuzzleAnalysis& analysisOf(const ComposedPuzzle& composed);

    // The exact solver of the composed puzzle, its numbers and given cells
    // fixed; ready for more questions after each.
    ExactSolver& solverOf(const ComposedPuzzle& composed);

private:
    std::optional<ComposedPuzzle> composed_;  // the puzzle the analysis belongs to
    std::unique_ptr<ExactSolver> exact_;
    PuzzleAnalysis analysis_;
};
