#include "solver/line_deductions.h"

#include "solver/working_state.h"

namespace {

constexpr Lines BOTH_DIRECTIONS[] = {Lines::Columns, Lines::Rows};

// (x, y) of position `along` in line `line`.
void linePosition(Lines lines, int line, int along, int& x, int& y)
{
    x = lines == Lines::Columns ? line : along;
    y = lines == Lines::Columns ? along : line;
}

using Mark = void (*)(PuzzleState&, int, int);

// Applies `mark` to every cell of the line that is undecided when reached,
// from position `first` to `last`.
void markUndecided(PuzzleState& state, Lines lines, int line, int first, int last, Mark mark)
{
    for (int along = first; along <= last; ++along) {
        int x, y;
        linePosition(lines, line, along, x, y);
        if (state.cells[x][y].piece == PIECE_UNDECIDED) mark(state, x, y);
    }
}

// The cells on either side of position `along`, across the line: left then
// right of a column cell, above then below a row cell.
void markSeaAcross(PuzzleState& state, Lines lines, int line, int along)
{
    if (lines == Lines::Columns) {
        markSea(state, line - 1, along);
        markSea(state, line + 1, along);
    } else {
        markSea(state, along, line - 1);
        markSea(state, along, line + 1);
    }
}

void oneSpareCellInLine(PuzzleState& state, Lines lines, int line)
{
    const LineTables t = lineTables(state, lines);
    int run = 0;
    bool longRun = false;
    int end = t.length + 1;
    for (int along = 1; along <= t.length; ++along) {
        if (lineCell(state, lines, line, along).piece != PIECE_SEA) {
            ++run;
        } else if (longRun) {
            end = along;
            break;
        } else {
            run = 0;
        }
        // The middle one of three non-sea cells has sea on both sides.
        if (run >= 3) markSeaAcross(state, lines, line, along - 1);
        if (run > state.maxShipLength) longRun = true;
    }
    if (!longRun) return;

    // The long run holds the line's one remaining sea cell; every other
    // non-sea cell is a ship, and so are the run's two ends when the rest
    // of the run would otherwise be too long.
    const int start = end - run;
    if (start > 2) markUndecided(state, lines, line, 1, start - 1, markShip);
    if (end < t.length) markUndecided(state, lines, line, end + 1, t.length, markShip);
    if (run > state.maxShipLength + 1) {
        markUndecided(state, lines, line, end - 1, end - 1, markShip);
        markUndecided(state, lines, line, start, start, markShip);
    }
}

void orientMiddle(PuzzleState& state, int x, int y)
{
    const int up = state.cells[x][y - 1].piece;
    const int down = state.cells[x][y + 1].piece;
    const int left = state.cells[x - 1][y].piece;
    const int right = state.cells[x + 1][y].piece;
    bool horizontal;
    if (up == PIECE_SEA || down == PIECE_SEA) {
        horizontal = true;
    } else if (isShipPiece(left) || isShipPiece(right)) {
        horizontal = true;
    } else if (left == PIECE_SEA || right == PIECE_SEA) {
        horizontal = false;
    } else if (isShipPiece(up) || isShipPiece(down)) {
        horizontal = false;
    } else if (up == PIECE_UNDECIDED && down == PIECE_UNDECIDED && left == PIECE_UNDECIDED &&
               right == PIECE_UNDECIDED) {
        // Too little room in one line for the two cells beside the middle.
        if (state.colRemain[x] % UNCLUED_BASE < 2) {
            horizontal = true;
        } else if (state.rowRemain[y] % UNCLUED_BASE < 2) {
            horizontal = false;
        } else {
            return;
        }
    } else {
        return;
    }
    if (horizontal) {
        markSea(state, x, y - 1);
        markSea(state, x, y + 1);
        markShip(state, x - 1, y);
        markShip(state, x + 1, y);
    } else {
        markShip(state, x, y - 1);
        markShip(state, x, y + 1);
        markSea(state, x - 1, y);
        markSea(state, x + 1, y);
    }
}

}  // namespace

void fillSatisfiedLines(PuzzleState& state)
{
    for (Lines lines : BOTH_DIRECTIONS) {
        LineTables t = lineTables(state, lines);
        for (int line = 1; line <= t.count; ++line) {
            if (isSatisfiedOpenLine(t.remain[line], t.unknown[line])) {
                markUndecided(state, lines, line, 1, t.length, markSea);
            }
        }
    }
    if (state.shipCellsLeft != state.unknownCells) return;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece == PIECE_UNDECIDED) markShip(state, x, y);
        }
    }
}

void fillExactLines(PuzzleState& state)
{
    for (Lines lines : BOTH_DIRECTIONS) {
        LineTables t = lineTables(state, lines);
        for (int line = 1; line <= t.count; ++line) {
            if (needsAllUndecided(t.remain[line], t.unknown[line])) {
                markUndecided(state, lines, line, 1, t.length, markShip);
            }
        }
    }
}

void oneSpareCellRule(PuzzleState& state)
{
    for (Lines lines : BOTH_DIRECTIONS) {
        const LineTables t = lineTables(state, lines);
        for (int line = 1; line <= t.count; ++line) {
            if (hasOneSpareCell(t.clue[line], t.unknown[line], t.nonSea[line])) oneSpareCellInLine(state, lines, line);
        }
    }
}

void orientMiddles(PuzzleState& state)
{
    for (int x = 1; x <= state.boardWidth; ++x) {
        if (!columnHasShipCells(state, x)) continue;
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece == PIECE_MIDDLE) orientMiddle(state, x, y);
        }
    }
}
