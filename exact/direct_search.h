// A direct search for the solutions of a composed puzzle, cell by cell:
// each cell is tried as sea and as a ship, and after each try the line
// numbers, the no-touch rule, the given cells and the fleet mark what they
// force. On a small or well-numbered puzzle it answers in microseconds,
// where the SAT encoding takes milliseconds to build; on a hard one it gives
// up after a budget of tries and the SAT encoding answers instead.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "exact/exact_solver.h"
#include "exact/puzzle_rules.h"
#include "model/cancel_token.h"
#include "model/composed_puzzle.h"

class DirectSearch {
public:
    // The rules are the ones of ExactSolver with every line number and
    // every given cell of `puzzle` as fixed conditions. A query stops after
    // `tryBudget` tries in all (StopReason::GaveUp), or soon after the token
    // is cancelled, and answers Stopped.
    DirectSearch(const ComposedPuzzle& puzzle, long tryBudget, const CancelToken* cancel = nullptr);

    // Whether the complete board is a solution, as ExactSolver::check. A
    // complete board needs no try, whatever the budget.
    ExactAnswer check(const CellTable& board);
    // Looks for a solution.
    ExactAnswer solve();
    // Looks for a solution with sea on at least one of the cells (none
    // when there are no cells).
    ExactAnswer solveWithSeaOnOneOf(const std::vector<BoardCell>& cells);

    // The solution of the last Found answer, as ExactSolver::solution.
    const CellTable& solution() const { return solution_; }
    // Why the last Stopped answer stopped.
    StopReason stopReason() const { return stopReason_; }

private:
    // What a cell is known to be while searching.
    enum Value : std::int8_t { UNKNOWN, SHIP, SEA };
    struct Board {
        std::array<std::array<Value, TABLE_SIZE>, TABLE_SIZE> cells{};  // the ring around the board is sea
        std::array<int, TABLE_SIZE> columnShips{}, columnSeas{}, rowShips{}, rowSeas{};
        int ships = 0;
        int unknown = 0;
        // Lines with a cell marked since their numbers were last applied.
        std::array<bool, TABLE_SIZE> columnChanged{}, rowChanged{};
        bool changed = false;
        // A ship cell or the sea next to one marked since the fleet's
        // last look: a run of ship cells may have grown or ended.
        bool runsChanged = false;
    };

    bool mark(Board& board, int x, int y, Value value) const;
    bool markLine(Board& board, bool column, int line) const;
    bool propagate(Board& board) const;
    bool markByLines(Board& board) const;
    bool markByMiddles(Board& board) const;
    bool markByFleet(Board& board) const;
    bool markBySeaOnOneOf(Board& board) const;
    ShipGrid shipsOf(const Board& board) const;
    bool isSolution(const ShipGrid& ship) const;
    ExactAnswer search(const Board& board);
    ExactAnswer answerFrom(Board board);

    int width_;
    int height_;
    bool impossible_ = false;  // the puzzle's own conditions cannot be met
    std::array<int, FLEET_KINDS> fleet_{};
    int shipCells_ = 0;
    LineTable columnNumber_{};
    LineTable rowNumber_{};
    Board start_;  // the given cells marked
    struct GivenShape {
        BoardCell cell;
        int piece;
    };
    std::vector<GivenShape> shapes_;   // every given cell but an undecided one
    std::vector<BoardCell> middles_;  // given middle pieces: their direction is open
    std::vector<BoardCell> seaOnOneOf_;  // no cells: no such condition
    long triesLeft_;
    const CancelToken* cancel_;
    StopReason stopReason_ = StopReason::Cancelled;
    CellTable solution_{};
};
