/*
 * Builds the counts a solve works on and holds the marks that decide cells, so that pieces, line
 * values, fleet and board totals move together. Building sets totals and line values first, then
 * feeds the given cells through those same marks. A ship cell is decided in two stages: markShip
 * takes it from its lines' undecided counts and from shipCellsLeft, setShape later takes it from
 * unknownCells and may complete a ship. Marks cascade: a ship turns its diagonals to sea, a shaped
 * end also settles its sides and the cell ahead. A contradiction undoes nothing already marked.
 */
#include "solver/working_state.h"

#include <algorithm>

#include "solver/bound_reads.h"

int remainingShips(const PuzzleState& state)
{
    int sum = 0;
    for (const FleetEntry& entry : state.fleet) sum += entry.remaining;
    return sum;
}

namespace {

// Line values, unknown and non-sea counts of one direction, before the
// given cells are replayed.
void initialiseLines(PuzzleState& state, Lines lines)
{
    LineTables t = lineTables(state, lines);
    int cluedSum = 0;
    bool anyUnclued = false;
    for (int i = 1; i <= t.count; ++i) {
        t.remain[i] = t.clue[i];
        t.nonSea[i] = t.length;
        t.unknown[i] = t.length;
        if (t.clue[i] == NO_CLUE) {
            anyUnclued = true;
        } else {
            cluedSum += t.clue[i];
        }
    }
    if (!anyUnclued) return;
    // What the clues leave for all unclued lines together: 20 ship cells with clues adding up to
    // 14 leave 6, so each unclued line starts at UNCLUED_BASE + 6, or less if the line is shorter.
    t.uncluedShips = state.totalShipCells - cluedSum;
    for (int i = 1; i <= t.count; ++i) {
        if (t.clue[i] == NO_CLUE) t.remain[i] = UNCLUED_BASE + std::min(t.length, int(t.uncluedShips));
    }
    // With a single unclued line the bound is exact at once: 14 + 6 equals the 20 cells left, so
    // UNCLUED_BASE is taken off. With two, 14 + 12 exceeds 20 and both stay bounds.
    checkLineSums(state, lines);
}

// Clears all given cells before marking the first one: a cell that already held its piece would
// make the mark return early and miss the counts. A given code that is neither sea nor a shaped
// piece stays undecided.
void replayGivenCells(PuzzleState& state)
{
    CellTable composed = state.cells;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].given == 1) state.cells[x][y].piece = PIECE_UNDECIDED;
        }
    }
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (composed[x][y].given != 1) continue;
            const Piece code = composed[x][y].piece;
            if (code == PIECE_SEA) {
                markSea(state, x, y);
            } else if (isShapedPiece(code)) {
                // setShape acts only on an unshaped ship cell, so the ship mark must come first.
                // It does nothing if an earlier given's cascade already made this cell a ship.
                markShip(state, x, y);
                setShape(state, x, y, code);
            }
        }
    }
}

// A line's count after one of its cells was decided; for sea also clamps
// the bound of an unclued line to its undecided cells.
void seaAddedToLine(PuzzleState& state, Lines lines, int line)
{
    LineTables t = lineTables(state, lines);
    const int value = t.remain[line];
    // Below UNCLUED_BASE the value is the exact number of ship cells still needed: 3 needed with 2
    // undecided cells left cannot be met.
    if (value < UNCLUED_BASE && t.unknown[line] < value) {
        raiseContradiction(state, {ContradictionKind::UnderNumber, lines, line, {}, value, t.unknown[line]});
    }
    t.remain[line] = remainAfterSea(value, t.unknown[line]);
}

void shipAddedToLine(PuzzleState& state, Lines lines, int line)
{
    LineTables t = lineTables(state, lines);
    const int value = t.remain[line];
    if (value == 0 || value == UNCLUED_BASE) {
        // A line without a number whose bound the line sums made exact
        // reaches 0, not UNCLUED_BASE: it has no number to go over.
        const ContradictionKind kind = value == 0 && t.clue[line] != NO_CLUE ? ContradictionKind::OverNumber
                                                                             : ContradictionKind::UnnumberedFull;
        raiseContradiction(state, {kind, lines, line, {}, t.clue[line]});
    } else if (value < UNCLUED_BASE) {
        // No sum check is needed here: the sum of the line values and shipCellsLeft both drop by
        // one, so their difference stays the same.
        t.remain[line] = value - 1;
    } else {
        --t.uncluedShips;
        // The bound is not lowered for the new cell itself, only clamped to the undecided cells,
        // which markShip has already reduced: a bound of 4 with 3 undecided cells left becomes 3.
        if (value % UNCLUED_BASE > t.unknown[line]) t.remain[line] = UNCLUED_BASE + t.unknown[line];
        // No unclued line can take more than all unclued lines still need.
        const int ceiling = UNCLUED_BASE + t.uncluedShips;
        for (int i = 1; i <= t.count; ++i) {
            if (t.remain[i] > ceiling) t.remain[i] = ceiling;
        }
        // The lower bounds may now add up to exactly the ship cells left, or to fewer.
        checkLineSums(state, lines);
    }
}

// Walks on from a known ship cell (x, y) along (dx, dy) over middles and
// counts the ship when its far end closes it; `knownCells` ship cells lie
// up to (x, y). A cell is read only when the one before it is a middle, so
// no read leaves the table.
void countShipClosedAhead(PuzzleState& state, int x, int y, int dx, int dy, int knownCells, int farEnd)
{
    for (;;) {
        x += dx;
        y += dy;
        const int piece = state.cells[x][y].piece;
        if (piece == farEnd) {
            // fleet[k] counts ships of k + 1 cells. A top and a middle give knownCells 2; a bottom
            // next makes three cells, hence fleet[2]. An undecided or unshaped cell on the way
            // ends the walk uncounted, so a ship is counted once, when its last piece is shaped.
            --state.fleet[knownCells].remaining;
            return;
        }
        if (piece != PIECE_MIDDLE) return;
        if (++knownCells == MAX_SHIP_LENGTH) {  // still open: six cells or more
            raiseContradiction(state, {ContradictionKind::ShipTooLong, Lines::Columns, 0, {x, y}});
            return;
        }
    }
}

struct EndPiece {
    Piece code;
    int dx, dy;  // towards the cell ahead, where the ship goes on
    Piece farEnd;
};

// y grows downwards, so a top goes on at y + 1.
constexpr EndPiece END_PIECES[] = {
    {PIECE_TOP, 0, 1, PIECE_BOTTOM},
    {PIECE_BOTTOM, 0, -1, PIECE_TOP},
    {PIECE_LEFT, 1, 0, PIECE_RIGHT},
    {PIECE_RIGHT, -1, 0, PIECE_LEFT},
};

// Up, down, left, right: the order in which a shape marks its neighbours.
constexpr int NEIGHBOUR_DX[] = {0, 0, -1, 1};
constexpr int NEIGHBOUR_DY[] = {-1, 1, 0, 0};

// Turns the three neighbours off the ship's axis or behind the end to sea, then looks at the cell
// ahead. An undecided one becomes an unshaped ship cell, the matching far end closes a ship of
// two, and an unshaped ship cell leaves the ship open. Sea ahead is a contradiction, as for a top
// in the bottom row, whose cell ahead is border sea.
void shapeEnd(PuzzleState& state, int x, int y, const EndPiece& end)
{
    for (int i = 0; i < 4; ++i) {
        if (NEIGHBOUR_DX[i] == end.dx && NEIGHBOUR_DY[i] == end.dy) continue;
        markSea(state, x + NEIGHBOUR_DX[i], y + NEIGHBOUR_DY[i]);
    }
    const int aheadX = x + end.dx;
    const int aheadY = y + end.dy;
    const int ahead = state.cells[aheadX][aheadY].piece;
    if (ahead == PIECE_UNDECIDED) {
        markShip(state, aheadX, aheadY);
    } else if (ahead == end.farEnd) {
        --state.fleet[1].remaining;
    } else if (ahead == PIECE_MIDDLE) {
        countShipClosedAhead(state, aheadX, aheadY, end.dx, end.dy, 2, end.farEnd);
    } else if (ahead != PIECE_SHIP) {
        raiseContradiction(state, {ContradictionKind::BrokenShape, Lines::Columns, 0, {x, y}});
    }
}

// A middle between two middles: the ship is a carrier centred here.
void shapeCentreOfFive(PuzzleState& state, int x, int y, int dx, int dy, int nearEnd, int farEnd)
{
    // Both neighbours are middles and so lie on the board, which keeps these reads two cells away
    // no further out than the border.
    const int before = state.cells[x - 2 * dx][y - 2 * dy].piece;
    const int after = state.cells[x + 2 * dx][y + 2 * dy].piece;
    if (before == nearEnd && after == farEnd) {
        --state.fleet[4].remaining;
    } else if (before == PIECE_MIDDLE || after == PIECE_MIDDLE || state.fleet[4].count == 0) {
        // A fourth middle in a row would need six cells, and three already need a ship of five in
        // the fleet. Otherwise an end is still open and nothing is counted yet.
        raiseContradiction(state, {ContradictionKind::BrokenShape, Lines::Columns, 0, {x, y}});
    }
}

// A lone middle does not tell which way its ship runs, so no neighbour is marked. This only counts
// the ship if the middle was its last missing piece, walking on from a neighbouring middle with 3
// known cells: the end, this cell and that middle.
void shapeMiddle(PuzzleState& state, int x, int y)
{
    const int up = state.cells[x][y - 1].piece;
    const int down = state.cells[x][y + 1].piece;
    const int left = state.cells[x - 1][y].piece;
    const int right = state.cells[x + 1][y].piece;
    if ((up == PIECE_TOP && down == PIECE_BOTTOM) || (left == PIECE_LEFT && right == PIECE_RIGHT)) {
        --state.fleet[2].remaining;
    } else if (up == PIECE_TOP && down == PIECE_MIDDLE) {
        countShipClosedAhead(state, x, y + 1, 0, 1, 3, PIECE_BOTTOM);
    } else if (up == PIECE_MIDDLE && down == PIECE_BOTTOM) {
        countShipClosedAhead(state, x, y - 1, 0, -1, 3, PIECE_TOP);
    } else if (left == PIECE_LEFT && right == PIECE_MIDDLE) {
        countShipClosedAhead(state, x + 1, y, 1, 0, 3, PIECE_RIGHT);
    } else if (left == PIECE_MIDDLE && right == PIECE_RIGHT) {
        countShipClosedAhead(state, x - 1, y, -1, 0, 3, PIECE_LEFT);
    } else if (up == PIECE_MIDDLE && down == PIECE_MIDDLE) {
        shapeCentreOfFive(state, x, y, 0, 1, PIECE_TOP, PIECE_BOTTOM);
    } else if (left == PIECE_MIDDLE && right == PIECE_MIDDLE) {
        shapeCentreOfFive(state, x, y, 1, 0, PIECE_LEFT, PIECE_RIGHT);
    }
}

}  // namespace

// The order matters: the line values need totalShipCells and shipCellsLeft, and the replay needs
// the line values. solveStatus is reset before both, so a contradiction they raise is still there
// on return.
void buildWorkingState(PuzzleState& state)
{
    // The sea border lets marks and shapes touch neighbours of edge cells without range checks:
    // markSea returns at once there, and a ship mark there is a contradiction.
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            if (!isInterior(state, x, y)) state.cells[x][y] = Cell{PIECE_SEA, 1};
        }
    }
    state.unknownCells = std::int16_t(state.boardWidth * state.boardHeight);
    int total = 0;
    for (int k = 0; k < FLEET_KINDS; ++k) total += (k + 1) * state.fleet[k].count;
    state.totalShipCells = std::int16_t(total);
    state.shipCellsLeft = state.totalShipCells;
    for (FleetEntry& entry : state.fleet) entry.remaining = entry.count;
    state.solveStatus = STATUS_NONE;
    // Stays 1 when the fleet has no ship of two cells or more.
    state.maxShipLength = 1;
    for (int k = FLEET_KINDS - 1; k >= 1; --k) {
        if (state.fleet[k].count > 0) {
            state.maxShipLength = std::int16_t(k + 1);
            break;
        }
    }
    initialiseLines(state, Lines::Columns);
    initialiseLines(state, Lines::Rows);
    replayGivenCells(state);
}

// Marking a cell that is already sea changes nothing and leaves progressMade alone, which lets the
// passes reach a fixed point. On a ship cell it raises a contradiction and keeps the piece.
void markSea(PuzzleState& state, int x, int y)
{
    Cell& cell = state.cells[x][y];
    if (isShipPiece(cell.piece)) {
        raiseContradiction(state, {ContradictionKind::SeaAndShip, Lines::Columns, 0, {x, y}});
        return;
    }
    if (cell.piece == PIECE_SEA) return;
    cell.piece = PIECE_SEA;
    // All counts go down before the line checks, which compare line values with the new undecided
    // counts.
    --state.colUnknown[x];
    --state.rowUnknown[y];
    --state.colNonSea[x];
    --state.rowNonSea[y];
    seaAddedToLine(state, Lines::Columns, x);
    seaAddedToLine(state, Lines::Rows, y);
    --state.unknownCells;
    if (state.shipCellsLeft > state.unknownCells) {
        raiseContradiction(state, {ContradictionKind::BoardShort, Lines::Columns, 0, {}, state.shipCellsLeft, state.unknownCells});
    }
    state.progressMade = 1;
}

// Leaves unknownCells as it is: that counts cells neither sea nor shaped, and only setShape
// settles a ship cell. Marking a cell that is already a ship, shaped or not, does nothing.
void markShip(PuzzleState& state, int x, int y)
{
    Cell& cell = state.cells[x][y];
    if (cell.piece == PIECE_SEA) {
        raiseContradiction(state, {ContradictionKind::SeaAndShip, Lines::Columns, 0, {x, y}});
        return;
    }
    if (cell.piece != PIECE_UNDECIDED) return;
    // Lowered before the line updates, whose sum check compares against the ship cells left
    // without this one.
    --state.shipCellsLeft;
    --state.colUnknown[x];
    cell.piece = PIECE_SHIP;
    --state.rowUnknown[y];
    shipAddedToLine(state, Lines::Columns, x);
    shipAddedToLine(state, Lines::Rows, y);
    markSea(state, x - 1, y - 1);
    markSea(state, x - 1, y + 1);
    markSea(state, x + 1, y - 1);
    markSea(state, x + 1, y + 1);
    state.progressMade = 1;
}

// Line values, exact or bounds, must together cover the ship cells left. If they only just do,
// every bound must be met in full and becomes an exact number; a larger sum proves nothing, a
// smaller one is a contradiction.
void checkLineSums(PuzzleState& state, Lines lines)
{
    LineTables t = lineTables(state, lines);
    int sum = 0;
    for (int i = 1; i <= t.count; ++i) sum += t.remain[i] % UNCLUED_BASE;
    // While a sweep of the cell trials records its reads, the margin of the sum is noted too, as
    // the outcome here depends on it.
    if (BoundReads* reads = activeBoundReads()) reads->noteLineSum(lines, sum - state.shipCellsLeft);
    if (sum == state.shipCellsLeft) {
        for (int i = 1; i <= t.count; ++i) {
            if (t.remain[i] >= UNCLUED_BASE) t.remain[i] -= UNCLUED_BASE;
        }
    } else if (sum < state.shipCellsLeft) {
        raiseContradiction(state, {ContradictionKind::LineSums, lines, 0, {}, state.shipCellsLeft});
    }
}

// Acts only on an unshaped ship cell, so shaping a cell twice cannot count a ship twice.
void setShape(PuzzleState& state, int x, int y, Piece shape)
{
    Cell& cell = state.cells[x][y];
    if (cell.piece != PIECE_SHIP) return;
    --state.unknownCells;
    state.progressMade = 1;
    cell.piece = shape;
    if (shape == PIECE_SINGLE) {
        for (int i = 0; i < 4; ++i) markSea(state, x + NEIGHBOUR_DX[i], y + NEIGHBOUR_DY[i]);
        --state.fleet[0].remaining;
    } else if (shape == PIECE_MIDDLE) {
        shapeMiddle(state, x, y);
    } else {
        for (const EndPiece& end : END_PIECES) {
            if (end.code == shape) shapeEnd(state, x, y, end);
        }
    }
    // Must precede the total below: one kind at -1 and another at 1 would add up to zero and pass
    // for a complete fleet.
    for (int k = 0; k < FLEET_KINDS; ++k) {
        if (state.fleet[k].remaining < 0) {
            raiseContradiction(state, {ContradictionKind::TooManyShips, Lines::Columns, 0, {x, y}, state.fleet[k].count, 0, k + 1});
            return;
        }
    }
    if (remainingShips(state) != 0 || state.unknownCells <= 0) return;
    // The whole fleet is found: the rest is sea.
    for (int fx = 1; fx <= state.boardWidth; ++fx) {
        for (int fy = 1; fy <= state.boardHeight; ++fy) {
            if (state.cells[fx][fy].piece == PIECE_UNDECIDED) markSea(state, fx, fy);
        }
    }
}
