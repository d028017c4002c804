/*
 * Searches for a placement of the fleet that fits the line numbers and the given pieces, by
 * marking cells as sea or ship and trying both values where the marks settle nothing. The
 * constructor prepares a start board; each query works on a copy, propagates the marks until
 * nothing changes and then searches by backtracking. A mark that contradicts the board returns
 * false and leaves that board half changed, so it must be dropped. The try budget is set once and
 * shared by all queries on an object, while the sea-on-one-of list is set anew before each search.
 */
#include "exact/direct_search.h"

#include <algorithm>

#include "exact/puzzle_rules.h"

DirectSearch::DirectSearch(const ComposedPuzzle& puzzle, long tryBudget, const CancelToken* cancel)
    : width_(std::clamp(puzzle.width, 1, MAX_BOARD_SIZE)),
      height_(std::clamp(puzzle.height, 1, MAX_BOARD_SIZE)),
      columnNumber_(puzzle.colClue),
      rowNumber_(puzzle.rowClue),
      triesLeft_(tryBudget),
      cancel_(cancel)
{
    fleet_ = puzzle.fleet;
    // Faults found here are only remembered; answerFrom turns them into NoSolution for whichever
    // query is asked.
    for (const int count : fleet_) impossible_ = impossible_ || count < 0;
    shipCells_ = puzzle.shipCells();
    // The whole table starts as sea and only the board's own cells are opened. The sea border that
    // remains lets later code look at x - 1 or y + 1 without a range check, and refuses a ship
    // that would leave the board.
    for (auto& column : start_.cells) column.fill(SEA);
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) start_.cells[x][y] = UNKNOWN;
    }
    start_.unknown = width_ * height_;
    for (int x = 1; x <= width_; ++x) {
        const int number = columnNumber_[x];
        if (number != NO_CLUE && !lineCanHold(number, height_)) impossible_ = true;
        // Every line starts as changed, so the first propagation looks at each of them even
        // without given pieces: a line with the number 0 becomes sea at once.
        start_.columnChanged[x] = true;
    }
    for (int y = 1; y <= height_; ++y) {
        const int number = rowNumber_[y];
        if (number != NO_CLUE && !lineCanHold(number, width_)) impossible_ = true;
        start_.rowChanged[y] = true;
    }
    start_.changed = true;
    // A sum the search would refute only after a long search.
    if (!numbersCanAddUp(columnNumber_, width_, height_, shipCells_) ||
        !numbersCanAddUp(rowNumber_, height_, width_, shipCells_)) {
        impossible_ = true;
    }
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            const Cell& cell = puzzle.cells[x][y];
            if (cell.given != 1 || cell.piece == PIECE_UNDECIDED) continue;
            // A shaped piece fixes the cell and the neighbours its shape
            // names; a middle piece leaves its direction to the search.
            bool met = true;
            if (cell.piece == PIECE_SEA) {
                met = mark(start_, x, y, SEA);
            } else if (cell.piece == PIECE_SHIP || isShapedPiece(cell.piece)) {
                met = mark(start_, x, y, SHIP);
                // A neighbour that must be ship but lies on the border meets its sea there, and
                // the puzzle is impossible.
                for (const ShapeNeighbour& next : shapeNeighbours(cell.piece)) {
                    met = met && mark(start_, x + next.dx, y + next.dy, next.ship ? SHIP : SEA);
                }
                if (cell.piece == PIECE_MIDDLE) middles_.push_back({x, y});
            } else {
                met = false;
            }
            if (!met) impossible_ = true;
            // Kept for isSolution, which compares the finished shapes with the given ones.
            shapes_.push_back({{x, y}, cell.piece});
        }
    }
}

// Sets an open cell and keeps the counts and change flags in step with it, so cells must not be
// written any other way once the start board is set up. A cell that already has the value is left
// alone and counts as success; the opposite value is a contradiction. Border cells are sea already
// and so never enter the counts.
bool DirectSearch::mark(Board& board, int x, int y, Value value) const
{
    Value& cell = board.cells[x][y];
    if (cell != UNKNOWN) return cell == value;
    cell = value;
    --board.unknown;
    board.columnChanged[x] = board.rowChanged[y] = board.changed = true;
    if (value == SEA) {
        ++board.columnSeas[x];
        ++board.rowSeas[y];
        const auto& c = board.cells;
        // Sea changes the runs only when it lies beside a ship cell, where it may close an end or
        // a side.
        board.runsChanged = board.runsChanged || c[x - 1][y] == SHIP || c[x + 1][y] == SHIP || c[x][y - 1] == SHIP ||
                            c[x][y + 1] == SHIP;
        return true;
    }
    board.runsChanged = true;
    ++board.columnShips[x];
    ++board.rowShips[y];
    ++board.ships;
    // No two ships touch, not even at a corner.
    return mark(board, x - 1, y - 1, SEA) && mark(board, x + 1, y - 1, SEA) && mark(board, x - 1, y + 1, SEA) &&
           mark(board, x + 1, y + 1, SEA);
}

// Returns false when the number can no longer be met, and fills the open cells when only one value
// fits. With the number 4, four ship cells make the rest sea; two ship cells and two open ones
// make both ship.
bool DirectSearch::markLine(Board& board, bool column, int line) const
{
    const int number = column ? columnNumber_[line] : rowNumber_[line];
    if (number == NO_CLUE) return true;
    const int length = column ? height_ : width_;
    const int ships = column ? board.columnShips[line] : board.rowShips[line];
    const int unknown = length - ships - (column ? board.columnSeas[line] : board.rowSeas[line]);
    if (ships > number || ships + unknown < number) return false;
    if (unknown == 0 || (ships != number && ships + unknown != number)) return true;
    // The number is reached, or needs every open cell.
    const Value rest = ships == number ? SEA : SHIP;
    // The counts taken above stay right during the loop, because the diagonals a ship mark sets
    // lie in the neighbouring lines.
    for (int i = 1; i <= length; ++i) {
        const int x = column ? line : i;
        const int y = column ? i : line;
        if (board.cells[x][y] == UNKNOWN && !mark(board, x, y, rest)) return false;
    }
    return true;
}

bool DirectSearch::markByLines(Board& board) const
{
    for (bool again = true; again;) {
        again = false;
        for (int x = 1; x <= width_; ++x) {
            if (!board.columnChanged[x]) continue;
            // Cleared before the line is handled, so that marks made in it flag it for another
            // look.
            board.columnChanged[x] = false;
            if (!markLine(board, true, x)) return false;
            again = true;
        }
        for (int y = 1; y <= height_; ++y) {
            if (!board.rowChanged[y]) continue;
            board.rowChanged[y] = false;
            if (!markLine(board, false, y)) return false;
            again = true;
        }
    }
    // Every solution has the fleet's ship cells.
    if (board.ships > shipCells_ || board.ships + board.unknown < shipCells_) return false;
    // The same reasoning as for a line, applied to the whole board. The lines changed here are not
    // looked at again in this call; the changed flag makes propagate come back to them.
    if (board.unknown > 0 && (board.ships == shipCells_ || board.ships + board.unknown == shipCells_)) {
        const Value rest = board.ships == shipCells_ ? SEA : SHIP;
        for (int x = 1; x <= width_; ++x) {
            for (int y = 1; y <= height_; ++y) {
                if (board.cells[x][y] == UNKNOWN && !mark(board, x, y, rest)) return false;
            }
        }
    }
    return true;
}

// The border counts as sea, so a middle piece in column 1 runs up and down at once. Sea beside it
// in both directions demands ship where sea is, and the mark fails.
bool DirectSearch::markByMiddles(Board& board) const
{
    // Sea on one side of a middle piece: its ship runs the other way.
    for (const BoardCell& middle : middles_) {
        const auto& c = board.cells;
        const int x = middle.x;
        const int y = middle.y;
        if (c[x - 1][y] == SEA || c[x + 1][y] == SEA) {
            if (!mark(board, x, y - 1, SHIP) || !mark(board, x, y + 1, SHIP)) return false;
        }
        if (c[x][y - 1] == SEA || c[x][y + 1] == SEA) {
            if (!mark(board, x - 1, y, SHIP) || !mark(board, x + 1, y, SHIP)) return false;
        }
    }
    return true;
}

bool DirectSearch::markByFleet(Board& board) const
{
    // Runs of ship cells: a run with sea at both ends is a whole ship; an
    // open run is part of a ship at least as long. A ship cell with no ship
    // next to it is a run of one both ways; it counts once, as a row's.
    struct Run {
        int x, y, dx, dy, length;
    };
    std::array<Run, TABLE_SIZE * TABLE_SIZE> open;
    int openRuns = 0;
    std::array<int, FLEET_KINDS + 1> whole{};
    const auto& c = board.cells;
    // Direction (1, 0) scans the rows and (0, 1) the columns. Only a cell with no ship cell before
    // it starts a run, and the sea border ends each run at the board's edge.
    const auto scan = [&](int dx, int dy) {
        const int lines = dx == 1 ? height_ : width_;
        const int length = dx == 1 ? width_ : height_;
        for (int line = 1; line <= lines; ++line) {
            if ((dx == 1 ? board.rowShips[line] : board.columnShips[line]) == 0) continue;
            for (int i = 1; i <= length; ++i) {
                const int x = dx == 1 ? i : line;
                const int y = dx == 1 ? line : i;
                if (c[x][y] != SHIP || c[x - dx][y - dy] == SHIP) continue;
                int run = 1;
                while (c[x + dx * run][y + dy * run] == SHIP) ++run;
                if (run == 1 && (c[x + dy][y + dx] == SHIP || c[x - dy][y - dx] == SHIP)) continue;  // across
                if (run == 1 && dy == 1) continue;  // a lone cell, counted with the rows
                const bool ends = c[x - dx][y - dy] == SEA && c[x + dx * run][y + dy * run] == SEA;
                // A lone cell is a whole ship only with sea on all four sides; with an open side
                // it may still grow that way.
                const bool sides = run > 1 || (c[x + dy][y + dx] == SEA && c[x - dy][y - dx] == SEA);
                if (run > FLEET_KINDS) return false;
                if (ends && sides) {
                    ++whole[run];
                } else {
                    open[std::size_t(openRuns++)] = {x, y, dx, dy, run};
                }
                // Together with the loop's own step this also skips the cell after the run, which
                // is known not to be ship.
                i += run;
            }
        }
        return true;
    };
    if (!scan(1, 0) || !scan(0, 1)) return false;
    // The longest ship still to be placed, counting only whole ships.
    int longest = 0;
    // Too many whole ships of one length is a contradiction. If the fleet has one ship of 4 and
    // two of 3, and one of each is whole, the longest left is 3: an open run of 4 then fails and
    // one of 3 is closed. With nothing left the value is 0, and any open run fails.
    for (int length = 1; length <= FLEET_KINDS; ++length) {
        if (whole[length] > fleet_[length - 1]) return false;
        if (whole[length] < fleet_[length - 1]) longest = length;
    }
    for (int i = 0; i < openRuns; ++i) {
        const Run& run = open[std::size_t(i)];
        if (run.length > longest) return false;
        if (run.length < longest) continue;
        // As long as the longest ship left: it ends here.
        const int x = run.x;
        const int y = run.y;
        if (!mark(board, x - run.dx, y - run.dy, SEA) ||
            !mark(board, x + run.dx * run.length, y + run.dy * run.length, SEA)) {
            return false;
        }
        // A lone cell was recorded by the row scan, so the marks above closed only its left and
        // right.
        if (run.length == 1 && (!mark(board, x, y - 1, SEA) || !mark(board, x, y + 1, SEA))) return false;
    }
    return true;
}

// At least one of the listed cells has to be sea. One that is sea settles it, two open cells allow
// no conclusion, a single open one must become sea, and none left is a contradiction. A cell
// listed twice counts as two open ones, which only delays the answer.
bool DirectSearch::markBySeaOnOneOf(Board& board) const
{
    if (seaOnOneOf_.empty()) return true;
    const BoardCell* open = nullptr;
    for (const BoardCell& cell : seaOnOneOf_) {
        const Value value = board.cells[cell.x][cell.y];
        if (value == SEA) return true;
        if (value == UNKNOWN) {
            if (open != nullptr) return true;
            open = &cell;
        }
    }
    return open != nullptr && mark(board, open->x, open->y, SEA);
}

// Repeats the marking rules until a round marks nothing; false means the board has no solution. It
// ends because each further round needs a newly marked cell, and a marked cell is never opened
// again. The flags are cleared before the rules run, so that their own marks are noticed.
bool DirectSearch::propagate(Board& board) const
{
    while (board.changed) {
        board.changed = false;
        if (!markByLines(board) || !markByMiddles(board) || !markBySeaOnOneOf(board)) return false;
        // The fleet scan covers the whole board, so it waits until the other rules have settled
        // and the runs have changed since its last pass.
        if (!board.changed && board.runsChanged) {
            board.runsChanged = false;
            if (!markByFleet(board)) return false;
        }
    }
    return true;
}

ShipGrid DirectSearch::shipsOf(const Board& board) const
{
    ShipGrid ship{};
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) ship[x][y] = board.cells[x][y] == SHIP;
    }
    return ship;
}

// The marks already keep every rule on a complete board; this looks at the
// board once more, rule by rule, so that a fault in them cannot show a
// false solution.
bool DirectSearch::isSolution(const ShipGrid& ship) const
{
    for (const GivenShape& given : shapes_) {
        const Piece shape = shapeFromNeighbours(ship, given.cell.x, given.cell.y);
        // A given plain ship accepts any shape but sea; the other pieces must match exactly.
        if (given.piece != PIECE_SHIP ? shape != given.piece : shape == PIECE_SEA) return false;
    }
    std::array<int, FLEET_KINDS> ships{};
    for (int x = 1; x <= width_; ++x) {
        int columnShips = 0;
        for (int y = 1; y <= height_; ++y) {
            columnShips += ship[x][y];
            // Only the leftmost or topmost cell of a ship goes on, so each ship is measured once.
            if (!ship[x][y] || ship[x - 1][y] || ship[x][y - 1]) continue;
            const bool across = ship[x + 1][y];
            int length = 1;
            while (ship[x + (across ? length : 0)][y + (across ? 0 : length)]) ++length;
            if (length > FLEET_KINDS) return false;
            ++ships[length - 1];
        }
        if (columnNumber_[x] != NO_CLUE && columnShips != columnNumber_[x]) return false;
    }
    for (int y = 1; y <= height_; ++y) {
        int rowShips = 0;
        for (int x = 1; x <= width_; ++x) rowShips += ship[x][y];
        if (rowNumber_[y] != NO_CLUE && rowShips != rowNumber_[y]) return false;
    }
    return ships == fleet_;
}

// Depth first, on a board that has been propagated. Found and Stopped pass straight up through all
// levels; NoSolution means both values of the chosen cell failed, or a complete board did not pass
// the check.
ExactAnswer DirectSearch::search(const Board& board)
{
    if (board.unknown == 0) {
        const ShipGrid ship = shipsOf(board);
        if (!isSolution(ship)) return ExactAnswer::NoSolution;
        solution_ = solutionBoard(ship, width_, height_);
        return ExactAnswer::Found;
    }
    if (isCancelled(cancel_)) {
        stopReason_ = StopReason::Cancelled;
        return ExactAnswer::Stopped;
    }
    // The first open cell of the line with the fewest open cells: both
    // tries soon meet its number.
    int bestX = 0;
    int bestY = 0;
    int fewest = MAX_BOARD_SIZE + 1;
    for (int x = 1; x <= width_; ++x) {
        const int open = height_ - board.columnShips[x] - board.columnSeas[x];
        // Lines without open cells are skipped, and on a tie the earlier line stays. A row is
        // chosen below only when it has fewer open cells than the best column.
        if (open == 0 || open >= fewest) continue;
        fewest = open;
        bestX = x;
        bestY = 0;
    }
    for (int y = 1; y <= height_; ++y) {
        const int open = width_ - board.rowShips[y] - board.rowSeas[y];
        if (open == 0 || open >= fewest) continue;
        fewest = open;
        bestX = 0;
        bestY = y;
    }
    // One of the two is 0 and starts at 1, to be walked along the line. With column 4 chosen, x
    // stays 4 and y goes up from 1 to the first open cell.
    int x = std::max(bestX, 1);
    int y = std::max(bestY, 1);
    while (board.cells[x][y] != UNKNOWN) (bestX != 0 ? y : x) += 1;
    // Sea first: it leaves the line's ship cells to the number, and the
    // fewest tries were needed so on puzzles of every size.
    for (const Value value : {SEA, SHIP}) {
        // Counted before the try is made and across all levels: a budget of 3 allows three tries,
        // and the fourth stops the search.
        if (--triesLeft_ < 0) {
            stopReason_ = StopReason::GaveUp;
            return ExactAnswer::Stopped;
        }
        // Each try marks its own copy, so a failed one leaves this board ready for the other
        // value.
        Board next = board;
        if (!mark(next, x, y, value) || !propagate(next)) continue;
        const ExactAnswer answer = search(next);
        if (answer != ExactAnswer::NoSolution) return answer;
    }
    return ExactAnswer::NoSolution;
}

// Takes the board by value, so the start board stays unchanged for the next query. A puzzle that
// propagation alone completes uses none of the try budget.
ExactAnswer DirectSearch::answerFrom(Board board)
{
    if (isCancelled(cancel_)) {
        stopReason_ = StopReason::Cancelled;
        return ExactAnswer::Stopped;
    }
    if (impossible_ || !propagate(board)) return ExactAnswer::NoSolution;
    return search(board);
}

// Tests a finished board. Each cell must be sea or a shaped piece, the shape must be the one its
// neighbours give, and the marks must agree with the given pieces. No cell is open after that, so
// the search goes straight to the final check without using a try.
ExactAnswer DirectSearch::check(const CellTable& board)
{
    ShipGrid ship{};
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            const int piece = board[x][y].piece;
            if (piece != PIECE_SEA && !isShapedPiece(piece)) return ExactAnswer::NoSolution;
            ship[x][y] = piece != PIECE_SEA;
        }
    }
    Board marked = start_;
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            if (board[x][y].piece != shapeFromNeighbours(ship, x, y)) return ExactAnswer::NoSolution;
            if (!mark(marked, x, y, ship[x][y] ? SHIP : SEA)) return ExactAnswer::NoSolution;
        }
    }
    // A list left by an earlier solveWithSeaOnOneOf would otherwise still restrict this answer.
    seaOnOneOf_.clear();
    return answerFrom(marked);
}

ExactAnswer DirectSearch::solve()
{
    seaOnOneOf_.clear();
    return answerFrom(start_);
}

// Given the ship cells of a known solution, this looks for a different one: all solutions have the
// same number of ship cells, so another one must have sea on at least one of these. An empty list
// can never be met and is answered at once, because the propagation would take it as no
// restriction.
ExactAnswer DirectSearch::solveWithSeaOnOneOf(const std::vector<BoardCell>& cells)
{
    if (cells.empty()) return ExactAnswer::NoSolution;
    seaOnOneOf_ = cells;
    return answerFrom(start_);
}
