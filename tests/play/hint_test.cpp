// The player's help: wrong pieces found, hints that the unique solution
// confirms with the reason of the deduction that decided them, the hint
// command's two steps, and the solved board.
#include <gtest/gtest.h>

#include "exact/solution_count.h"
#include "generator/puzzle_maker.h"
#include "generator/seeded_random.h"
#include "model/move_record.h"
#include "play/assistance.h"
#include "tests/oracle/board_check.h"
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
        CellReason reason;
    };
    const Clues noNumbers(5, NO_CLUE);
    const Case cases[] = {
        {"a column whose number is met", submarinePuzzle(), {1, 1}, PIECE_SEA,
         {StepReason::LineSatisfied, Lines::Columns, 1}},
        {"beside a given ship",
         makePuzzle({".....", ".....", "..o..", ".....", "....."}, {2, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 1, 0, 1}),
         {2, 2}, PIECE_SEA, {StepReason::AroundShip, Lines::Columns, 0, {3, 3}}},
        {"the whole fleet given",
         makePuzzle({".....", ".....", "..o..", ".....", "....."}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}),
         {1, 1}, PIECE_SEA, {StepReason::FleetFound}},
        {"a row that needs every cell",
         makePuzzle(EMPTY_5X5, {1, 0, 0, 0, 1}, noNumbers, {5, NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE}), {1, 1},
         PIECE_LEFT, {StepReason::LineNeedsAll, Lines::Rows, 1}},
        {"all undecided cells are ships",
         makePuzzle(EMPTY_5X5, {0, 0, 0, 0, 1}, noNumbers, {5, NO_CLUE, NO_CLUE, NO_CLUE, NO_CLUE}), {1, 1},
         PIECE_LEFT, {StepReason::AllShipsPlaced}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Hint hint = findHint(c.puzzle);
        ASSERT_EQ(hint.kind, Hint::Cell) << hintText(hint);
        EXPECT_EQ(hint.cell, c.cell);
        EXPECT_EQ(hint.piece, c.piece);
        ASSERT_TRUE(hint.step.has_value());
        EXPECT_EQ(hint.step->reason, c.reason) << hintText(hint);
    }
    EXPECT_EQ(hintText(findHint(cases[0].puzzle)), "（1列, 1行）は海です。1列の数はもう満たされています。");
}

// Three carriers on an empty 5 x 5 board lie all across or all down: every
// corner is a ship, but its shape differs between the solutions. The hint
// names only what every solution has, and says the puzzle is not unique.
TEST(Hint, OnAPuzzleWithSeveralSolutionsNamesOnlyWhatEverySolutionHas)
{
    const PuzzleState puzzle = makePuzzle(EMPTY_5X5, {0, 0, 0, 0, 3});
    const int solutions = countSolutions(puzzle, 10);
    ASSERT_EQ(solutions, 2);
    const Hint hint = findHint(puzzle);
    ASSERT_EQ(hint.kind, Hint::Cell) << hintText(hint);
    PuzzleState given = puzzle;
    given.cells[hint.cell.x][hint.cell.y] = Cell{hint.piece, 1};
    EXPECT_EQ(countSolutions(given, 10), solutions) << hintText(hint);
}

// Random small boards, some with several solutions and some of a solution's
// pieces placed: whatever the hint names, every solution that keeps the
// player's pieces has, as the brute-force counter finds.
TEST(Hint, NeverNamesAPieceThatASolutionLacks)
{
    int named = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        const int size = 5 + random.below(2);
        const auto generated = generatePuzzle(withDefaultFleet(size, size, seed, random.below(2 * size), random.below(3)));
        if (!generated) continue;
        PuzzleState state = generated->puzzle;
        for (int n = random.below(4); n > 0; --n) {
            const int x = 1 + random.below(size);
            const int y = 1 + random.below(size);
            if (state.cells[x][y].given == 0) state.cells[x][y] = Cell{generated->solution[x][y].piece, 0};
        }
        const Hint hint = findHint(state);
        if (hint.kind != Hint::Cell) continue;
        ++named;
        PuzzleState kept = state;
        for (const PlacedPiece& placed : playerPieces(state)) kept.cells[placed.cell.x][placed.cell.y].given = 1;
        PuzzleState withHint = kept;
        withHint.cells[hint.cell.x][hint.cell.y] = Cell{hint.piece, 1};
        EXPECT_EQ(countSolutions(withHint, 50), countSolutions(kept, 50)) << "seed " << seed << ": " << hintText(hint);
    }
    EXPECT_GE(named, 40);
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
            EXPECT_TRUE(hint.step.has_value()) << hintText(hint);  // the deductions solve these puzzles
            EXPECT_EQ(hint.piece, count.solutions[0][hint.cell.x][hint.cell.y].piece) << hintText(hint);
            ASSERT_TRUE(placeHint(state, hint));
            ASSERT_LE(++steps, 49);
        }
        EXPECT_TRUE(isSolvedBoard(state));
    }
}

// On made puzzles that need trials and trial placements, every hint from
// the empty board to the solution comes from a step of the deductions.
TEST(Hint, EveryHintOnAPuzzleTheDeductionsSolveHasItsStep)
{
    for (const DifficultyLevel level : {DifficultyLevel::Medium, DifficultyLevel::Expert}) {
        MakerOptions options;
        options.level = level;
        options.seed = 7;
        const MakerResult made = makePuzzle(options);
        ASSERT_TRUE(made.made.has_value());
        PuzzleState state = creationState(made.made->puzzle);
        state.editMode = MODE_SOLVE;
        AnalysisCache cache;
        int hints = 0;
        for (Hint hint = findHint(state, &cache); hint.kind != Hint::Solved; hint = findHint(state, &cache)) {
            ASSERT_EQ(hint.kind, Hint::Cell) << hintText(hint);
            ASSERT_TRUE(hint.step.has_value()) << difficultyName(level) << ": " << hintText(hint);
            EXPECT_EQ(hint.piece, made.made->solution[hint.cell.x][hint.cell.y].piece);
            ASSERT_TRUE(placeHint(state, hint));
            ASSERT_LE(++hints, 100);
        }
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
