// The deduction passes of one propagation cycle: one table, in the order
// they run, with each pass's name and whether what it decides follows from
// the board by rules that cannot be wrong; and a bit for each, in the same
// order.
#pragma once

#include <cstdint>
#include <iterator>

#include "model/puzzle_state.h"
#include "solver/line_deductions.h"
#include "solver/shape_inference.h"
#include "solver/slot_analysis.h"

using DeductionPass = void (*)(PuzzleState&);

enum class PassId : std::uint8_t {
    SatisfiedLines,    // a line that takes no more ships is sea; as many undecided cells as ship cells left: all ships
    ExactLines,        // a line that needs every undecided cell has ships there
    OneSpareCell,      // a line with one non-sea cell too many
    MiddleDirections,  // the direction of a middle piece
    LargestSlots,      // where the longest ships left can go
    Shapes,            // the shape of a ship cell from its neighbours
};

struct DeductionPassInfo {
    PassId id;
    DeductionPass run;
    const char* name;  // for the tools
    // What it decides follows from the board by plain rules; the slot
    // analysis and the shape inference reason over the whole fleet.
    bool provenByRules;
};

// Columns before rows in each.
inline constexpr DeductionPassInfo DEDUCTION_PASSES[] = {
    {PassId::SatisfiedLines, fillSatisfiedLines, "satisfied-lines", true},
    {PassId::ExactLines, fillExactLines, "exact-lines", true},
    {PassId::OneSpareCell, oneSpareCellRule, "one-spare-cell", true},
    {PassId::MiddleDirections, orientMiddles, "middle-directions", true},
    {PassId::LargestSlots, analyseLargestSlots, "largest-slots", false},
    {PassId::Shapes, inferShapes, "shapes", false},
};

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

// The passes sure to do nothing on a stable board once the value of an
// unclued line loses its hundred (the line takes exactly its bound): all
// but the fill of the lines that need every undecided cell read a line's
// value only modulo 100, or its number, or not at all.
inline constexpr unsigned PASSES_RESTING_AFTER_BOUND = ALL_PASSES & ~PASS_FILL_EXACT;

// The table's order is the bits' order and the ids' order.
static_assert([] {
    for (int pass = 0; pass < PASS_COUNT; ++pass) {
        if (int(DEDUCTION_PASSES[pass].id) != pass) return false;
    }
    return true;
}());
