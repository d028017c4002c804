// The board check reads the rules straight off the cells; the counter tries every placement of the ships.
#include "tests/oracle/board_check.h"

#include <array>
#include <vector>

namespace {

// Checks a finished board and counts solutions by brute force. The check goes in passes, from
// undecided cells and corner contacts through the line and shapes of each ship to the fleet and
// line totals, and returns at the first fault. The counter is a depth-first search: fits() prunes
// a placement, put() changes the board and the line totals together, place() recurses and takes
// the ship off again, and complete() judges the full fleet. Cells are indexed [x][y] from 1, and
// the search reads a border of sea around the board.
std::string at(int x, int y) { return std::string("(") + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

std::optional<std::string> findSolutionFault(const PuzzleState& s)
{
    const int w = s.boardWidth;
    const int h = s.boardHeight;
    // Cells off the board count as no ship, so the neighbour tests below need no bounds checks of
    // their own.
    auto ship = [&](int x, int y) { return x >= 1 && x <= w && y >= 1 && y <= h && isShapedPiece(s.cells[x][y].piece); };
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            const int piece = s.cells[x][y].piece;
            if (piece != PIECE_SEA && !isShapedPiece(piece)) return "cell " + at(x, y) + " is not decided";
            // The two corners above are enough: the pair (2, 3) and (3, 2) is found when the scan
            // stands on (2, 3), its lower cell.
            if (ship(x, y) && (ship(x - 1, y - 1) || ship(x + 1, y - 1))) return "ships touch at a corner at " + at(x, y);
        }
    }
    std::array<int, FLEET_KINDS> found{};
    std::array<std::array<bool, TABLE_SIZE>, TABLE_SIZE> seen{};
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            if (!ship(x, y) || seen[x][y]) continue;
            // (x, y) is the top or left cell of its ship: walk it.
            const bool vertical = ship(x, y + 1);
            if (vertical && ship(x + 1, y)) return "ship at " + at(x, y) + " is not straight";
            int length = 0;
            while (ship(x + (vertical ? 0 : length), y + (vertical ? length : 0))) {
                const int cx = x + (vertical ? 0 : length);
                const int cy = y + (vertical ? length : 0);
                // Only the cells beside the ship's direction are tested, as those along it belong
                // to the ship. A single cell is walked as a horizontal ship of length 1.
                if ((vertical && (ship(cx - 1, cy) || ship(cx + 1, cy))) ||
                    (!vertical && (ship(cx, cy - 1) || ship(cx, cy + 1)))) {
                    return "ship at " + at(x, y) + " is not straight";
                }
                // The scan meets the ship's other cells later; without the mark it would start a
                // second walk in the middle.
                seen[cx][cy] = true;
                ++length;
            }
            // Must stay ahead of found[length - 1], which has room for FLEET_KINDS lengths only.
            if (length > FLEET_KINDS) return "ship at " + at(x, y) + " is longer than five cells";
            for (int i = 0; i < length; ++i) {
                const int cx = x + (vertical ? 0 : i);
                const int cy = y + (vertical ? i : 0);
                if (s.cells[cx][cy].piece != shipPieceAt(i, length, !vertical)) {
                    return "cell " + at(cx, cy) + " has the wrong shape for its ship";
                }
            }
            ++found[length - 1];
        }
    }
    for (int k = 0; k < FLEET_KINDS; ++k) {
        if (found[k] != s.fleet[k].count) return "ships of length " + std::to_string(k + 1) + " differ from the fleet";
    }
    for (int x = 1; x <= w; ++x) {
        int ships = 0;
        for (int y = 1; y <= h; ++y) ships += ship(x, y);
        if (s.colClue[x] != NO_CLUE && ships != s.colClue[x]) return "column " + std::to_string(x) + " sum";
    }
    for (int y = 1; y <= h; ++y) {
        int ships = 0;
        for (int x = 1; x <= w; ++x) ships += ship(x, y);
        if (s.rowClue[y] != NO_CLUE && ships != s.rowClue[y]) return "row " + std::to_string(y) + " sum";
    }
    return std::nullopt;
}

namespace {

// Places the fleet ship by ship, longest first; ships of one length in
// increasing order of their first cell so that each solution counts once.
class SolutionCounter {
public:
    SolutionCounter(const PuzzleState& puzzle, int limit, CellTable* first)
        : p_(puzzle), limit_(limit), first_(first)
    {
        // The border is filled too, because fits() looks one cell beyond the board; put() never
        // writes there.
        for (auto& column : board_) {
            for (Cell& cell : column) cell = Cell{PIECE_SEA, 0};
        }
        // Two ships of one cell and one of two cells give 2, 1, 1. Equal lengths end up side by
        // side, which place() relies on.
        for (int k = FLEET_KINDS - 1; k >= 0; --k) {
            for (int n = 0; n < puzzle.fleet[k].count; ++n) lengths_.push_back(k + 1);
        }
    }

    int run()
    {
        place(0, 0);
        return count_;
    }

private:
    bool fits(int x, int y, int length, bool vertical) const
    {
        const int lastX = vertical ? x : x + length - 1;
        const int lastY = vertical ? y + length - 1 : y;
        if (lastX > p_.boardWidth || lastY > p_.boardHeight) return false;
        // The ship's rectangle widened by one cell covers overlap and contact at once, corners
        // included. A horizontal ship of length 2 at (3, 3) has columns 2 to 5 and rows 2 to 4
        // scanned.
        for (int cx = x - 1; cx <= lastX + 1; ++cx) {
            for (int cy = y - 1; cy <= lastY + 1; ++cy) {
                if (isShapedPiece(board_[cx][cy].piece)) return false;
            }
        }
        for (int i = 0; i < length; ++i) {
            const int cx = vertical ? x : x + i;
            const int cy = vertical ? y + i : y;
            const Cell& given = p_.cells[cx][cy];
            // Given cells beside this ship are left to complete(), since a later ship may still
            // cover them.
            if (given.given == 1 && given.piece != shipPieceAt(i, length, !vertical)) return false;
            // Each cell adds one to the line it crosses; the line the ship lies in takes the whole
            // length, tested after the loop.
            if (vertical ? rowOver(cy, 1) : columnOver(cx, 1)) return false;
        }
        return !(vertical ? columnOver(x, length) : rowOver(y, length));
    }

    // Whether adding `ships` ship cells exceeds the line's number.
    bool columnOver(int x, int ships) const { return p_.colClue[x] != NO_CLUE && colShips_[x] + ships > p_.colClue[x]; }
    bool rowOver(int y, int ships) const { return p_.rowClue[y] != NO_CLUE && rowShips_[y] + ships > p_.rowClue[y]; }

    // Undoing with the same arguments restores the board exactly, because fits() accepts only
    // cells that hold no ship.
    void put(int x, int y, int length, bool vertical, bool on)
    {
        for (int i = 0; i < length; ++i) {
            const int cx = vertical ? x : x + i;
            const int cy = vertical ? y + i : y;
            board_[cx][cy].piece = on ? shipPieceAt(i, length, !vertical) : PIECE_SEA;
            colShips_[cx] += on ? 1 : -1;
            rowShips_[cy] += on ? 1 : -1;
        }
    }

    // fits() rejects only totals above a number, so a line left short is caught here, as is a
    // given ship cell that no ship covered.
    bool complete() const
    {
        for (int x = 1; x <= p_.boardWidth; ++x) {
            if (p_.colClue[x] != NO_CLUE && colShips_[x] != p_.colClue[x]) return false;
        }
        for (int y = 1; y <= p_.boardHeight; ++y) {
            if (p_.rowClue[y] != NO_CLUE && rowShips_[y] != p_.rowClue[y]) return false;
        }
        for (int x = 1; x <= p_.boardWidth; ++x) {
            for (int y = 1; y <= p_.boardHeight; ++y) {
                const Cell& given = p_.cells[x][y];
                if (given.given == 1 && given.piece != board_[x][y].piece) return false;
            }
        }
        return true;
    }

    // Ship `index` goes at placement number `from` or later (placements are
    // numbered position by position, vertical before horizontal).
    void place(std::size_t index, int from)
    {
        // Once the limit is reached, deeper calls return at once while the callers still take
        // their ships off, so the count never passes the limit.
        if (count_ >= limit_) return;
        if (index == lengths_.size()) {
            if (!complete()) return;
            // The copied cells all have given 0: the constructor sets it and put() changes only
            // the piece.
            if (count_ == 0 && first_ != nullptr) *first_ = board_;
            ++count_;
            return;
        }
        const int length = lengths_[index];
        const int positions = p_.boardWidth * p_.boardHeight * 2;
        for (int number = from; number < positions; ++number) {
            // On a 5 x 5 board number 13 is cell 6 and odd, so horizontal, at x = 1 + 6 / 5 = 2
            // and y = 1 + 6 % 5 = 2.
            const int cell = number / 2;
            const bool vertical = number % 2 == 0;
            if (length == 1 && !vertical) continue;  // a submarine has one placement per cell
            const int x = 1 + cell / p_.boardHeight;
            const int y = 1 + cell % p_.boardHeight;
            if (!fits(x, y, length, vertical)) continue;
            put(x, y, length, vertical, true);
            const bool sameLength = index + 1 < lengths_.size() && lengths_[index + 1] == length;
            // A ship of the same length must come after this one, or each solution would be
            // counted again with the two swapped. A shorter ship may go anywhere, so it starts
            // from 0.
            place(index + 1, sameLength ? number + 1 : 0);
            put(x, y, length, vertical, false);
        }
    }

    // Held by reference, so the puzzle must outlive the counter.
    const PuzzleState& p_;
    int limit_;
    CellTable* first_;
    CellTable board_{};
    std::vector<int> lengths_;
    std::array<int, TABLE_SIZE> colShips_{};
    std::array<int, TABLE_SIZE> rowShips_{};
    int count_ = 0;
};

}  // namespace

int countSolutions(const PuzzleState& puzzle, int limit, CellTable* firstSolution)
{
    return SolutionCounter(puzzle, limit, firstSolution).run();
}
