// The solve button's last step: every outcome it shows checked, first by
// the direct search and, when that gives up, by the SAT encoding.
#include "exact/sound_outcome.h"

#include <algorithm>
#include <optional>

#include "exact/direct_search.h"
#include "exact/exact_solver.h"
#include "exact/solution_count.h"

namespace {

// Where another solution has sea on a ship cell of `shown`, itself a
// solution: Found with the cell, NoSolution when `shown` is the only one.
struct OtherSolution {
    ExactAnswer answer;
    BoardCell cell{0, 0};
};

template <class Solver>
OtherSolution findOtherSolution(Solver& exact, const PuzzleState& solved, std::optional<BoardCell> circled)
{
    const CellTable& shown = solved.cells;
    const std::vector<BoardCell> shipCells = shipCellsOf(shown, solved.boardWidth, solved.boardHeight);
    if (circled && std::ranges::find(shipCells, *circled) != shipCells.end()) {
        const ExactAnswer answer = exact.solveWithSeaOnOneOf({*circled});
        if (answer != ExactAnswer::NoSolution) return {answer, *circled};
    }
    const ExactAnswer answer = exact.solveWithSeaOnOneOf(shipCells);
    if (answer != ExactAnswer::Found) return {answer};
    // That solution names one cell; an earlier ship cell in scan order may
    // be sea in yet another solution. One question covers all of them (but
    // the circled one, already asked about), and each answer moves the cell
    // further forward.
    BoardCell found = *firstShipThatIsSeaIn(shown, exact.solution());
    for (;;) {
        std::vector<BoardCell> earlier(shipCells.begin(), std::ranges::find(shipCells, found));
        if (circled) std::erase(earlier, *circled);
        if (earlier.empty()) return {ExactAnswer::Found, found};
        const ExactAnswer answer = exact.solveWithSeaOnOneOf(earlier);
        if (answer == ExactAnswer::Stopped) return {answer};
        if (answer == ExactAnswer::NoSolution) return {ExactAnswer::Found, found};
        found = *firstShipThatIsSeaIn(shown, exact.solution());
    }
}

// Sets the status of a board that is a solution. False when stopped.
template <class Solver>
bool settleSolution(Solver& exact, PuzzleState& solved, std::optional<BoardCell> circled)
{
    const OtherSolution other = findOtherSolution(exact, solved, circled);
    switch (other.answer) {
    case ExactAnswer::Stopped: return false;
    case ExactAnswer::NoSolution: solved.solveStatus = STATUS_NONE; break;
    case ExactAnswer::Found:
        solved.solveStatus = STATUS_ALTERNATIVE;
        solved.altCellX = other.cell.x;
        solved.altCellY = other.cell.y;
        break;
    }
    return true;
}

// The SAT encoding with the puzzle's conditions fixed, asked the direct
// search's questions.
class EncodedPuzzle {
public:
    EncodedPuzzle(const ComposedPuzzle& composed, const CancelToken* cancel) : exact_(composed, cancel)
    {
        exact_.fix(exact_.puzzleConditions());
    }
    ExactAnswer check(const CellTable& board) { return exact_.check(board, {}); }
    ExactAnswer solve() { return exact_.solve({}); }
    ExactAnswer solveWithSeaOnOneOf(const std::vector<BoardCell>& cells)
    {
        return exact_.solveOnce(exact_.seaOnOneOf(cells));
    }
    const CellTable& solution() const { return exact_.solution(); }

private:
    ExactSolver exact_;
};

// Settles the outcome; false when stopped.
template <class Solver>
bool settleOutcome(Solver& exact, const ComposedPuzzle& composed, PuzzleState& solved, int status)
{
    if (status != STATUS_INVALID) {
        const ExactAnswer board = exact.check(solved.cells);
        if (board == ExactAnswer::Stopped) return false;
        if (board == ExactAnswer::Found) {
            std::optional<BoardCell> circled;
            if (status == STATUS_ALTERNATIVE && composed.onBoard(solved.altCellX, solved.altCellY)) {
                circled = BoardCell{solved.altCellX, solved.altCellY};
            }
            return settleSolution(exact, solved, circled);
        }
    }
    switch (exact.solve()) {
    case ExactAnswer::Stopped: return false;
    case ExactAnswer::NoSolution: solved.solveStatus = STATUS_INVALID; return true;
    case ExactAnswer::Found: break;
    }
    solved.cells = withGivenCells(composed, exact.solution());
    return settleSolution(exact, solved, std::nullopt);
}

}  // namespace

std::optional<StopReason> makeOutcomeSound(const ComposedPuzzle& composed, PuzzleState& solved,
                                           const CancelToken* cancel, long directSearchTries)
{
    const int status = solved.solveStatus;
    if (status != STATUS_NONE && status != STATUS_INVALID && status != STATUS_ALTERNATIVE) return std::nullopt;
    if (directSearchTries > 0) {
        const PuzzleState deduced = solved;
        DirectSearch search(composed, directSearchTries, cancel);
        if (settleOutcome(search, composed, solved, status)) return std::nullopt;
        if (search.stopReason() == StopReason::Cancelled) return StopReason::Cancelled;
        solved = deduced;
    }
    EncodedPuzzle encoded(composed, cancel);
    if (settleOutcome(encoded, composed, solved, status)) return std::nullopt;
    return StopReason::Cancelled;
}

CheckedEnd checkDeductionsEnd(const ComposedPuzzle& puzzle, const PuzzleState& deduced, const CancelToken* cancel)
{
    CheckedEnd checked;
    if (deduced.solveStatus == STATUS_UNSOLVABLE) {
        // The deductions stop short: one solution, several or none.
        const SolutionCount count = countUpToTwoSolutions(puzzle, cancel);
        checked.stopped = count.stopped;
        switch (count.solutions.size()) {
        case 0: checked.end = DeductionsEnd::NoSolution; break;
        case 1: checked.end = DeductionsEnd::BeyondDeductions; break;
        default: checked.end = DeductionsEnd::NotUnique; break;
        }
        return checked;
    }
    // The deductions' outcome, made true as the solve button makes it.
    PuzzleState sound = deduced;
    checked.stopped = makeOutcomeSound(puzzle, sound, cancel);
    switch (sound.solveStatus) {
    case STATUS_NONE:
        checked.end = sound.cells == deduced.cells ? DeductionsEnd::Solved : DeductionsEnd::BeyondDeductions;
        break;
    case STATUS_INVALID: checked.end = DeductionsEnd::NoSolution; break;
    default: checked.end = DeductionsEnd::NotUnique; break;
    }
    return checked;
}
