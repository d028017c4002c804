// What a press repaints: the area of what changed, the whole view after a
// button, nothing when nothing changed.
#include <gtest/gtest.h>

#include "tests/support/test_puzzles.h"
#include "view/press_repaint.h"

namespace {

TEST(PressRepaint, RepaintsTheAreaOfWhatChanged)
{
    PuzzleState state = emptyPuzzle(10, 10);
    PuzzleSession session(state);
    const auto left = [&](const HitTarget& target) {
        return repaintOf(state, session.press(MouseButton::Left, target));
    };
    const auto area = [](const ScreenRect& rect) { return ScreenRepaint{ScreenRepaint::Kind::Area, rect}; };
    const ScreenRepaint whole{ScreenRepaint::Kind::Whole, {}};

    EXPECT_EQ(left({HIT_PALETTE, ITEM_FIRST_NUMBER + 15, 0, 0}), area({401, 50, 73, 193}));
    EXPECT_EQ(left({HIT_FLEET_COUNT, 0, 0, 0}), area({80, 273, 25, 25}));
    EXPECT_EQ(left({HIT_COL_CLUE, 3, 0, 0}), area({120, 296, 241, 25}));
    EXPECT_EQ(left({HIT_ROW_CLUE, 2, 0, 0}), area({366, 50, 25, 241}));
    EXPECT_EQ(left({HIT_CELL, 0, 3, 3}), ScreenRepaint{});  // a number on the board does nothing
    left({HIT_PALETTE, 6, 0, 0});
    EXPECT_EQ(left({HIT_CELL, 0, 3, 3}), area({168, 98, 25, 25}));

    EXPECT_EQ(left({HIT_LOWER_BUTTON, 0, 0, 0}), whole);
    EXPECT_EQ(left({HIT_PALETTE, ITEM_SEA, 0, 0}), area({401, 50, 25, 169}));  // the strip of solving mode
    EXPECT_EQ(left({HIT_CELL, 0, 4, 4}), whole);  // to mode 2
    EXPECT_EQ(left({HIT_CELL, 0, 5, 4}), area({216, 122, 25, 25}));
}

}  // namespace
