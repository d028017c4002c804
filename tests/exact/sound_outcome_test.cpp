// The solve button's outcome is true of its puzzle, judged by the
// brute-force counter; where the deductions' answer was true it stays byte
// for byte.
#include "exact/sound_outcome.h"

#include <gtest/gtest.h>

#include "play/solve_button.h"
#include "solver/auto_solve.h"
#include "tests/oracle/board_check.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

bool isShip(int piece) { return piece >= PIECE_SINGLE && piece <= PIECE_MIDDLE; }

bool hasSolutionWithSea(const PuzzleState& composed, int x, int y)
{
    if (composed.cells[x][y].given == 1) return composed.cells[x][y].piece == PIECE_SEA;
    PuzzleState sea = composed;
    sea.cells[x][y] = Cell{PIECE_SEA, 1};
    return countSolutions(sea, 1) == 1;
}

// Why the outcome is false, or nothing. With `circleFirst`, a circle must
// be on the first ship cell in scan order that is sea in another solution.
std::optional<std::string> outcomeFault(const PuzzleState& composed, const PuzzleState& solved, bool circleFirst)
{
    const int solutions = countSolutions(composed, 2);
    switch (solved.solveStatus) {
    case STATUS_NONE:
        if (solutions != 1) return "status 0 with " + std::to_string(solutions) + " solutions";
        return findSolutionFault(solved);
    case STATUS_INVALID:
        return solutions == 0 ? std::nullopt : std::optional<std::string>("status 1 on a puzzle with a solution");
    case STATUS_UNSOLVABLE: return std::nullopt;
    case STATUS_ALTERNATIVE: break;
    default: return "status " + std::to_string(solved.solveStatus);
    }
    if (auto fault = findSolutionFault(solved)) return "status 5 on a board that is no solution: " + *fault;
    const int ax = solved.altCellX;
    const int ay = solved.altCellY;
    if (!isShip(solved.cells[ax][ay].piece) || !hasSolutionWithSea(composed, ax, ay)) return "a wrong circle";
    for (int x = 1; circleFirst && x <= ax; ++x) {
        for (int y = 1; y <= composed.boardHeight && (x < ax || y < ay); ++y) {
            if (isShip(solved.cells[x][y].piece) && hasSolutionWithSea(composed, x, y)) return "a circle not first";
        }
    }
    return std::nullopt;
}

bool sameOutcome(const PuzzleState& a, const PuzzleState& b)
{
    return a.cells == b.cells && a.solveStatus == b.solveStatus &&
           (a.solveStatus != STATUS_ALTERNATIVE || (a.altCellX == b.altCellX && a.altCellY == b.altCellY));
}

struct Family {
    int size;
    int uncluedLines;
    int givenCells;
};

// Few given cells and lines without a number: where the deductions' answer
// is most often false.
TEST(SoundOutcome, TrueAnswersStayAndFalseOnesAreMended)
{
    int mended = 0;
    for (const Family& family : {Family{5, 3, 0}, Family{6, 4, 1}, Family{6, 8, 0}, Family{7, 3, 0}, Family{7, 6, 2}}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const auto generated =
                generatePuzzle(withDefaultFleet(family.size, family.size, seed, family.uncluedLines, family.givenCells));
            if (!generated) continue;
            const PuzzleState& composed = generated->puzzle;
            PuzzleState deduced = composed;
            autoSolve(deduced);
            PuzzleState sound = composed;
            ASSERT_EQ(solveComposedPuzzle(sound), std::nullopt);
            const std::string where = std::to_string(family.size) + " seed " + std::to_string(seed);
            const bool deducedTrue = !outcomeFault(composed, deduced, false);
            if (deducedTrue) {
                EXPECT_TRUE(sameOutcome(sound, deduced)) << where;
            }
            const bool circleKept = deduced.solveStatus == STATUS_ALTERNATIVE && sameOutcome(sound, deduced);
            EXPECT_EQ(outcomeFault(composed, sound, !circleKept), std::nullopt) << where;
            mended += !deducedTrue;
        }
    }
    EXPECT_GE(mended, 20);
}

// A puzzle on which the deductions' own answer is false: a solved board
// that breaks a line number (7 x 7 seed 34, three lines without a number).
// On 6 x 6 seed 67 they said "not valid" though it has solutions, counting
// one ship to a run where a ship and a shorter one fit; now they answer it
// truly.
TEST(SoundOutcome, MendsTheReportedPuzzles)
{
    const PuzzleState once = generatePuzzle(withDefaultFleet(6, 6, 67, 0)).value().puzzle;
    PuzzleState answered = once;
    autoSolve(answered);
    EXPECT_EQ(outcomeFault(once, answered, false), std::nullopt);

    const PuzzleState composed = generatePuzzle(withDefaultFleet(7, 7, 34, 3)).value().puzzle;
    PuzzleState deduced = composed;
    autoSolve(deduced);
    ASSERT_EQ(deduced.solveStatus, STATUS_NONE);
    ASSERT_NE(outcomeFault(composed, deduced, false), std::nullopt);
    PuzzleState sound = composed;
    solveComposedPuzzle(sound);
    EXPECT_EQ(outcomeFault(composed, sound, true), std::nullopt);
}

// The deductions' state made by hand, to reach each branch of the mend.
struct HandCase {
    const char* name;
    Picture puzzle;
    Picture deducedBoard;
    int deducedStatus;
    int altX, altY;
    int expectedStatus;
    Picture expectedBoard;  // empty: any solution, judged by brute force
    int expectedX, expectedY;
};

// Three submarines, one given at (5, 5); columns and rows 1 and 3 hold
// one each: two solutions, with (1, 1) and (3, 3) or (1, 3) and (3, 1).
const Picture TWO_SOLUTIONS = {".....", ".....", ".....", ".....", "....o"};
const Picture UNIQUE = {"o....", ".....", ".....", ".....", "....o"};
const Picture DIAGONAL = {"o~~~~", "~~~~~", "~~o~~", "~~~~~", "~~~~o"};
const Picture BROKEN = {"o~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~o"};

const HandCase HAND_CASES[] = {
    {"TrueCircleStays", TWO_SOLUTIONS, DIAGONAL, STATUS_ALTERNATIVE, 3, 3, STATUS_ALTERNATIVE, DIAGONAL, 3, 3},
    {"CircleOnAShipOfEverySolutionMoves", TWO_SOLUTIONS, DIAGONAL, STATUS_ALTERNATIVE, 5, 5, STATUS_ALTERNATIVE,
     DIAGONAL, 1, 1},
    {"SecondSolutionThatDoesNotExist", UNIQUE, DIAGONAL, STATUS_ALTERNATIVE, 3, 3, STATUS_NONE, DIAGONAL, 0, 0},
    {"UnnoticedSecondSolution", TWO_SOLUTIONS, DIAGONAL, STATUS_NONE, 0, 0, STATUS_ALTERNATIVE, DIAGONAL, 1, 1},
    {"BrokenBoardOfAUniquePuzzle", UNIQUE, BROKEN, STATUS_NONE, 0, 0, STATUS_NONE, DIAGONAL, 0, 0},
    {"BrokenBoardOfAPuzzleWithTwoSolutions", TWO_SOLUTIONS, BROKEN, STATUS_ALTERNATIVE, 1, 1, STATUS_ALTERNATIVE, {},
     0, 0},
    {"NotValidOnAPuzzleWithASolution", UNIQUE, BROKEN, STATUS_INVALID, 0, 0, STATUS_NONE, DIAGONAL, 0, 0},
    {"UnsolvableStays", TWO_SOLUTIONS, BROKEN, STATUS_UNSOLVABLE, 0, 0, STATUS_UNSOLVABLE, BROKEN, 0, 0},
};

// Each case answered by the direct search and by the SAT encoding alone
// (no tries of the direct search).
class HandMadeDeductions : public ::testing::TestWithParam<std::tuple<HandCase, long>> {};

TEST_P(HandMadeDeductions, SettleAsExpected)
{
    const HandCase& c = std::get<0>(GetParam());
    const PuzzleState composed = makePuzzle(c.puzzle, {3, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {1, 0, 1, 0, 1});
    PuzzleState solved = makePuzzle(c.deducedBoard, {3, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {1, 0, 1, 0, 1});
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) solved.cells[x][y].given = composed.cells[x][y].given;
    }
    solved.solveStatus = Status(c.deducedStatus);
    solved.altCellX = c.altX;
    solved.altCellY = c.altY;
    ASSERT_EQ(makeOutcomeSound(composedPart(composed), solved, nullptr, std::get<1>(GetParam())), std::nullopt);
    EXPECT_EQ(solved.solveStatus, c.expectedStatus);
    if (c.expectedBoard.empty()) {
        EXPECT_EQ(outcomeFault(composed, solved, true), std::nullopt);
        return;
    }
    EXPECT_EQ(boardPicture(solved), c.expectedBoard);
    if (c.expectedStatus == STATUS_ALTERNATIVE) {
        EXPECT_EQ(solved.altCellX, c.expectedX);
        EXPECT_EQ(solved.altCellY, c.expectedY);
    }
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) EXPECT_EQ(solved.cells[x][y].given, composed.cells[x][y].given);
    }
}

INSTANTIATE_TEST_SUITE_P(SoundOutcome, HandMadeDeductions,
                         ::testing::Combine(::testing::ValuesIn(HAND_CASES), ::testing::Values(DIRECT_SEARCH_TRIES, 0L)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 0 ? "Encoded" : "");
                         });

// Larger puzzles than the brute-force counter can judge: the direct search,
// the SAT encoding alone, and the two together (a budget of a few tries,
// so that the encoding takes over midway) settle on the same status and
// circle, and keep or replace the deductions' board alike.
TEST(SoundOutcome, DirectSearchAndEncodingAgree)
{
    int alternatives = 0;
    for (const Family& family : {Family{9, 2, 6}, Family{10, 0, 10}, Family{12, 4, 8}, Family{14, 8, 10}}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const PuzzleState composed =
                generatePuzzle(withDefaultFleet(family.size, family.size, seed, family.uncluedLines, family.givenCells))
                    .value()
                    .puzzle;
            PuzzleState deduced = composed;
            autoSolve(deduced);
            PuzzleState direct = deduced;
            PuzzleState encoded = deduced;
            PuzzleState both = deduced;
            ASSERT_EQ(makeOutcomeSound(composedPart(composed), direct, nullptr, 1'000'000), std::nullopt);
            ASSERT_EQ(makeOutcomeSound(composedPart(composed), encoded, nullptr, 0), std::nullopt);
            ASSERT_EQ(makeOutcomeSound(composedPart(composed), both, nullptr, 20), std::nullopt);
            const std::string where = std::to_string(family.size) + " seed " + std::to_string(seed);
            for (const PuzzleState* other : {&encoded, &both}) {
                EXPECT_EQ(direct.solveStatus, other->solveStatus) << where;
                EXPECT_EQ(direct.altCellX, other->altCellX) << where;
                EXPECT_EQ(direct.altCellY, other->altCellY) << where;
                EXPECT_EQ(direct.cells == deduced.cells, other->cells == deduced.cells) << where;
            }
            if (direct.solveStatus == STATUS_NONE || direct.solveStatus == STATUS_ALTERNATIVE) {
                EXPECT_EQ(findSolutionFault(direct), std::nullopt) << where;
                EXPECT_EQ(findSolutionFault(encoded), std::nullopt) << where;
            }
            alternatives += direct.solveStatus == STATUS_ALTERNATIVE;
        }
    }
    EXPECT_GE(alternatives, 10);
}

// No ship at all: the all-sea board has no ship cell to be sea elsewhere,
// and is the only solution.
TEST(SoundOutcome, AnEmptyFleetHasOneSolution)
{
    const PuzzleState composed = makePuzzle(Picture(5, "....."), {0, 0, 0, 0, 0});
    for (const long tries : {DIRECT_SEARCH_TRIES, 0L}) {
        PuzzleState solved = makePuzzle(Picture(5, "~~~~~"), {0, 0, 0, 0, 0});
        solved.solveStatus = STATUS_ALTERNATIVE;
        solved.altCellX = solved.altCellY = 3;
        ASSERT_EQ(makeOutcomeSound(composedPart(composed), solved, nullptr, tries), std::nullopt);
        EXPECT_EQ(solved.solveStatus, STATUS_NONE) << tries;
    }
}

TEST(SoundOutcome, CancelledBeforeItSettlesSaysSo)
{
    const PuzzleState composed = makePuzzle(TWO_SOLUTIONS, {3, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {1, 0, 1, 0, 1});
    PuzzleState solved = composed;
    solved.solveStatus = STATUS_INVALID;
    CancelToken cancel;
    cancel.cancel();
    EXPECT_EQ(makeOutcomeSound(composedPart(composed), solved, &cancel), StopReason::Cancelled);

    PuzzleState state = composed;
    EXPECT_EQ(solveComposedPuzzle(state, &cancel), StopReason::Cancelled);
}

}  // namespace
