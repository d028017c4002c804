// What a press repaints: the area of what changed, the whole view
// after a button, nothing when nothing changed.
#include <gtest/gtest.h>

#include "tests/support/test_puzzles.h"
#include "view/press_repaint.h"

namespace {

TEST(PressRepaint, RepaintsTheAreaOfWhatChanged)
{
    PuzzleState state = emptyPuzzle(10, 10);
    WorkHistory history;
    const auto left = [&](const HitTarget& target) {
        return repaintOf(state, pressBoard(state, history, MouseButton::Left, target), target);
    };
    const auto rectOf = [](const ScreenRect& rect) { return EditOutcome{EditOutcome::REPAINT_RECT, rect, false}; };

    EXPECT_EQ(left({HIT_PALETTE, ITEM_FIRST_NUMBER + 15, 0, 0}), rectOf({401, 50, 73, 193}));
    EXPECT_EQ(left({HIT_FLEET_COUNT, 0, 0, 0}), rectOf({80, 273, 25, 25}));
    EXPECT_EQ(left({HIT_COL_CLUE, 3, 0, 0}), rectOf({120, 296, 241, 25}));
    EXPECT_EQ(left({HIT_ROW_CLUE, 2, 0, 0}), rectOf({366, 50, 25, 241}));
    EXPECT_EQ(left({HIT_CELL, 0, 3, 3}), EditOutcome{});  // a number on the board does nothing
    left({HIT_PALETTE, 6, 0, 0});
    EXPECT_EQ(left({HIT_CELL, 0, 3, 3}), rectOf({168, 98, 25, 25}));

    EXPECT_EQ(left({HIT_LOWER_BUTTON, 0, 0, 0}), (EditOutcome{EditOutcome::REPAINT_WHOLE, {}, false}));
    EXPECT_EQ(left({HIT_PALETTE, ITEM_SEA, 0, 0}), rectOf({401, 50, 25, 169}));  // the strip of solving mode
    EXPECT_EQ(left({HIT_CELL, 0, 4, 4}), (EditOutcome{EditOutcome::REPAINT_WHOLE, {}, false}));  // to mode 2
    EXPECT_EQ(left({HIT_CELL, 0, 5, 4}), rectOf({216, 122, 25, 25}));
    state.editMode = MODE_SOLVE;
    EXPECT_EQ(left({HIT_UPPER_BUTTON, 0, 0, 0}), (EditOutcome{EditOutcome::REPAINT_WHOLE, {}, true}));
}

}  // namespace
