// The exact solver: one puzzle's board and fleet as a satisfiability
// problem, asked again and again under conditions (line numbers, pieces on
// cells, "not that solution") that can be switched on and off without
// building the encoding anew.
#pragma once

#include <array>
#include <vector>

#include "exact/puzzle_rules.h"
#include "exact/sat_solver.h"
#include "model/cancel_token.h"
#include "model/composed_puzzle.h"

enum class ExactAnswer : std::uint8_t {
    Found,       // a solution: solution() holds it
    NoSolution,  // no solution meets the conditions
    Stopped,     // cancelled, or the query's budget ran out (stopReason()); says nothing about solutions
};

// Conditions asked for together in one query. They belong to the solver
// that made them; adding them up asks for all of them at once.
struct Conditions {
    std::vector<int> literals;
    Conditions& operator+=(const Conditions& more);
};
Conditions operator+(Conditions a, const Conditions& b);

// Whether the line numbers and given cells of the solver's puzzle are
// conditions that a query may ask for (puzzleConditions()), or rules that
// hold in every answer.
enum class PuzzleConditionsAre : std::uint8_t { AskedFor, Fixed };

class ExactSolver {
public:
    // Encodes the board size and the fleet counts of `puzzle` as fixed
    // rules: ships are straight runs of 1 to 5 cells, none touches another,
    // not even at a corner, and the fleet's counts hold (counts that cannot
    // fit leave no solution). The puzzle's line numbers and given cells are
    // not rules but the conditions puzzleConditions() returns, unless they
    // are Fixed: then they hold in every answer, as fix(puzzleConditions())
    // makes them, and the encoding leaves out each ship placement they rule
    // out on their own (a ship longer than the number of the line it lies
    // along, a ship on a line numbered 0 or on a given sea cell), as a
    // grounder would: CaDiCaL searches a smaller problem. A query stops
    // soon after the token (when there is one) is cancelled: the token is
    // the one thing another thread may touch while the solver works.
    explicit ExactSolver(const ComposedPuzzle& puzzle, const CancelToken* cancel = nullptr,
                         PuzzleConditionsAre conditions = PuzzleConditionsAre::AskedFor);

    // Every line number and every given cell of the puzzle the solver was
    // made for. When
    // the numbers of the columns or of the rows cannot add up to the fleet's
    // ship cells, the conditions say so outright: they cannot be met.
    const Conditions& puzzleConditions() const { return puzzleConditions_; }

    // The line numbers and the given cells of another puzzle of the same
    // size and fleet, as conditions on this solver's board.
    Conditions conditionsOf(const ComposedPuzzle& puzzle);

    // Column x, row y holds exactly `count` ship cells; a count the line
    // cannot hold, or a line off the board, cannot be met.
    Conditions columnCount(int x, int count);
    Conditions rowCount(int y, int count);

    // Cell (x, y) holds exactly this piece: PIECE_SINGLE .. PIECE_SEA, or
    // PIECE_SHIP for a ship cell of any shape; PIECE_UNDECIDED asks for
    // nothing. A ship piece beyond the board or an unknown code cannot be
    // met; sea beyond the board always is.
    Conditions piece(int x, int y, int piece);
    // Cell (x, y) holds anything but this piece (sea, a shaped piece, or
    // PIECE_SHIP for any ship cell).
    Conditions notPiece(int x, int y, int piece);

    // The solution differs from `board`, a solution of the fleet: a clause
    // that holds only while the returned condition is asked for. retire()
    // it when done, so that one solver serves many such questions.
    Conditions differsFrom(const CellTable& board);
    // At least one of the cells is sea: a clause that holds, as the one of
    // differsFrom, only while the returned condition is asked for.
    Conditions seaOnOneOf(const std::vector<BoardCell>& cells);
    void retire(const Conditions& guard);
    // Asks once with a guard of differsFrom or seaOnOneOf (and more
    // conditions), then retires the guard.
    ExactAnswer solveOnce(const Conditions& guard, const Conditions& more = {});

    // Takes `board` out of every later answer (the simple way to count:
    // solve, exclude the solution, solve again).
    void exclude(const CellTable& board);

    // Makes the conditions hold in every later answer, as fixed rules: the
    // solver works faster with rules than with the same conditions asked
    // for in each query. They cannot be switched off again.
    void fix(const Conditions& conditions);

    // Looks for a solution of the rules (fixed conditions included) that
    // meets these conditions too. With a conflict limit (SatSolver::solve)
    // the query may give up: Stopped, for StopReason::GaveUp.
    ExactAnswer solve(const Conditions& conditions, long conflictLimit = SatSolver::NO_CONFLICT_LIMIT);
    // Why the last Stopped answer stopped.
    StopReason stopReason() const { return sat_.stopReason(); }

    // Whether the complete board (every cell sea or a ship piece whose shape
    // matches its neighbours) is a solution meeting the conditions. Found
    // when it is; given flags are not looked at.
    ExactAnswer check(const CellTable& board, const Conditions& conditions);

    // The solution of the last Found answer: every board cell sea or a
    // shaped ship piece with given 0, the ring around the board given sea.
    const CellTable& solution() const { return solution_; }

private:
    bool onBoard(int x, int y) const { return x >= 1 && x <= width_ && y >= 1 && y <= height_; }
    int ship(int x, int y) const;
    int allOf(const std::vector<int>& literals);
    int anyOf(const std::vector<int>& literals);
    int impliesAll(const std::vector<int>& literals);
    int shapeLiteral(int x, int y, int piece);
    void encodeShips(const ComposedPuzzle& puzzle, PuzzleConditionsAre conditions);
    Conditions lineCount(std::vector<int>& atLeast, const std::vector<int>& cells, int count);

    SatSolver sat_;
    int width_;
    int height_;
    std::array<std::array<int, TABLE_SIZE>, TABLE_SIZE> ship_{};
    // "At least j + 1 ship cells" of each column and row, as far as built.
    std::array<std::vector<int>, TABLE_SIZE> columnAtLeast_;
    std::array<std::vector<int>, TABLE_SIZE> rowAtLeast_;
    // Literals of "this cell holds this shape", made when first asked for.
    std::array<std::array<std::array<int, PIECE_MIDDLE - PIECE_SINGLE + 1>, TABLE_SIZE>, TABLE_SIZE> shapes_{};
    Conditions puzzleConditions_;
    CellTable solution_{};
};
