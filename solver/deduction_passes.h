// The deduction passes of one propagation cycle, in the order they run,
// and a bit for each, in the same order.
#pragma once

#include <iterator>

#include "model/puzzle_state.h"
#include "solver/line_deductions.h"
#include "solver/shape_inference.h"
#include "solver/slot_analysis.h"

using DeductionPass = void (*)(PuzzleState&);

// Columns before rows in each.
inline constexpr DeductionPass DEDUCTION_PASSES[] = {fillSatisfiedLines, fillExactLines,      oneSpareCellRule,
                                                     orientMiddles,      analyseLargestSlots, inferShapes};

enum PassBit : unsigned {
    PASS_FILL_SATISFIED = 1U << 0,
    PASS_FILL_EXACT = 1U << 1,
    PASS_ONE_SPARE_CELL = 1U << 2,
    PASS_ORIENT_MIDDLES = 1U << 3,
    PASS_SLOTS = 1U << 4,
    PASS_SHAPES = 1U << 5,
};
inline constexpr int PASS_COUNT = int(std::size(DEDUCTION_PASSES));
inline constexpr unsigned ALL_PASSES = (1U << PASS_COUNT) - 1;
