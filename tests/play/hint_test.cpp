// The player's help: wrong pieces found, hints that the unique solution
// confirms with the reason of the deduction that decided them, the hint
// command's two steps, and the solved board.
#include <gtest/gtest.h>

#include "exact/solution_count.h"
#include "model/move_record.h"
#include "play/assistance.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};

// One submarine at (3, 2): column 1 has the number 0.
PuzzleState submarinePuzzle() { return makePuzzle(EMPTY_5X5, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}); }

TEST(Hint, ReasonNamesTheDeductionThatDecidedTheCell)
{
    struct Case {
        const char* what;
        PuzzleState puzzle;
        BoardCell cell;
        Piece piece;
        HintReason reason;
        bool alongColumn;
    };
    const Clues noNumbers(5, NO_CLUE);
    const Case cases[] = {
        {"a column whose number is met", submarinePuzzle(), {1, 1}, PIECE_SEA, HintReason::LineSatisfied, true},
        {"beside a given ship",
         makePuzzle({".....", ".....", "..o..", ".....", "....."}, {2, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 1, 0, 1}),
         {2, 3}, PIECE_SEA, HintReason::AroundShip, false},
        {"the whole fleet given",
         makePuzzle({".....", ".....", "..o..", ".....", "....."}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}),
         {1, 1}, PIECE_SEA, HintReason::FleetFound, false},
        {"a row that needs every cell",
         makePuzzle(EMPTY_5X5, {1, 0, 0, 0, 1}, noNumbers, {5, NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE}), {1, 1},
         PIECE_LEFT, HintReason::LineNeedsAll, false},
        {"all undecided cells are ships",
         makePuzzle(EMPTY_5X5, {0, 0, 0, 0, 1}, noNumbers, {5, NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE}), {1, 1},
         PIECE_LEFT, HintReason::AllShipsPlaced, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Hint hint = findHint(c.puzzle);
        ASSERT_EQ(hint.kind, Hint::Cell) << hintText(hint);
        EXPECT_EQ(hint.cell, c.cell);
        EXPECT_EQ(hint.piece, c.piece);
        EXPECT_EQ(hint.reason, c.reason);
        EXPECT_EQ(hint.alongColumn, c.alongColumn);
    }
    EXPECT_EQ(hintText(findHint(cases[0].puzzle)), "(1,1) は海です。この列の数はもう満たされています。");
}

TEST(Hint, WrongPieceComesFirstAndRightPiecesAreNotFlagged)
{
    PuzzleState state = submarinePuzzle();
    state.cells[3][2] = {PIECE_SEA, 0};  // the submarine's cell
    state.cells[1][1] = {PIECE_SEA, 0};  // right
    state.cells[5][5] = {PIECE_SINGLE, 0};
    const Hint hint = findHint(state);
    EXPECT_EQ(hint.kind, Hint::WrongPieces);
    EXPECT_EQ(hint.wrong, (std::vector<BoardCell>{{3, 2}, {5, 5}}));
    EXPECT_EQ(findMistakes(state).wrong, hint.wrong);
    state.cells[3][2] = {PIECE_UNDECIDED, 0};
    state.cells[5][5] = {PIECE_UNDECIDED, 0};
    EXPECT_TRUE(findMistakes(state).wrong.empty());
    EXPECT_EQ(findHint(state).kind, Hint::Cell);
}

// Following the hints from the empty board of a unique puzzle reaches its
// solution, every hint agreeing with it on the way.
TEST(Hint, HintsLeadToTheUniqueSolution)
{
    int walked = 0;
    for (std::uint64_t seed = 1; walked < 4; ++seed) {
        GeneratorOptions options = withDefaultFleet(7, 7, seed, 2, 3);
        const auto generated = generatePuzzle(options);
        ASSERT_TRUE(generated);
        const SolutionCount count = countExactSolutions(composedPart(generated->puzzle), 2);
        if (count.solutions.size() != 1) continue;
        ++walked;
        SCOPED_TRACE(seed);
        PuzzleState state = generated->puzzle;
        int steps = 0;
        for (Hint hint = findHint(state); hint.kind != Hint::Solved; hint = findHint(state)) {
            ASSERT_EQ(hint.kind, Hint::Cell) << hintText(hint);
            EXPECT_EQ(hint.piece, count.solutions[0][hint.cell.x][hint.cell.y].piece) << hintText(hint);
            ASSERT_TRUE(placeHint(state, hint));
            ASSERT_LE(++steps, 49);
        }
        EXPECT_TRUE(isSolvedBoard(state));
    }
}

TEST(Hint, SecondRequestPlacesTheHintAsAMoveThatOneMoveBackTakesAway)
{
    PuzzleState state = submarinePuzzle();
    Assistance assistance;
    requestHint(state, assistance);
    EXPECT_TRUE(assistance.hintShown);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);  // shown, not placed
    EXPECT_TRUE(requestHint(state, assistance).placed);
    EXPECT_EQ(state.cells[1][1], (Cell{PIECE_SEA, 0}));
    EXPECT_EQ(state.editMode, MODE_SOLVE_MOVES);
    takeMoveBack(state);
    EXPECT_EQ(state.cells[1][1].piece, PIECE_UNDECIDED);
    EXPECT_FALSE(requestHint(state, assistance).placed);  // the board changed: a new hint is shown first

    state.editMode = MODE_CREATE;
    requestHint(state, assistance);
    EXPECT_FALSE(assistance.hintShown);
    EXPECT_EQ(assistance.notice, "ヒントと間違いチェックは解答モードで使えます。");
}

TEST(Hint, MistakeCheckCountsAndChangesNothing)
{
    PuzzleState state = submarinePuzzle();
    state.cells[3][2] = {PIECE_SEA, 0};
    const PuzzleState before = state;
    Assistance assistance;
    requestMistakeCheck(state, assistance);
    EXPECT_EQ(state, before);
    EXPECT_EQ(assistance.wrong, (std::vector<BoardCell>{{3, 2}}));
    EXPECT_EQ(assistance.notice, "間違っている駒が1個あります（赤で示します）。");

    state.colClue[1] = 5;  // no solution any more
    requestMistakeCheck(state, assistance);
    EXPECT_EQ(assistance.notice, "この問題には解がありません。");
}

}  // namespace
