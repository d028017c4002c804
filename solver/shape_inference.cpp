#include "solver/shape_inference.h"

#include <bit>

#include "solver/working_state.h"

namespace {

constexpr Piece NO_SHAPE = PIECE_UNDECIDED;

// The board's cells as the pass reads them.
struct BoardCells {
    const CellTable& cells;
    int at(int x, int y) const { return cells[x][y].piece; }
};

// The board's cells with one undecided cell read as sea: the board as the
// pass would read it once that cell is marked.
struct CellsWithSea {
    const CellTable& cells;
    int seaX, seaY;
    int at(int x, int y) const { return x == seaX && y == seaY ? int(PIECE_SEA) : cells[x][y].piece; }
};

// What the middle or unshaped ship cell (x, y) adds to the ships shown,
// times `sign`.
template <typename Cells>
void addShownBy(const Cells& cells, int x, int y, bool hasCarriers, int sign, ShipsShown& shown)
{
    const int up = cells.at(x, y - 1);
    const int left = cells.at(x - 1, y);
    const int down = cells.at(x, y + 1);
    const int right = cells.at(x + 1, y);
    if (cells.at(x, y) == PIECE_SHIP) {
        if (left == PIECE_UNDECIDED && up == PIECE_UNDECIDED && (isShipPiece(down) || isShipPiece(right))) {
            shown.startShips += sign;
        }
        return;
    }
    if (left != PIECE_MIDDLE && up != PIECE_MIDDLE) {
        shown.longShips += sign;
        // A middle two cells away, across one undecided cell, can belong to
        // the same carrier. The cell two away is read only when the cell
        // between is undecided, so it is in the table.
        if (hasCarriers) {
            if (up == PIECE_UNDECIDED && cells.at(x, y - 2) == PIECE_MIDDLE) {
                shown.longShips -= sign;
            } else if (left == PIECE_UNDECIDED && cells.at(x - 2, y) == PIECE_MIDDLE) {
                shown.longShips -= sign;
            }
        }
    }
    if (up == PIECE_UNDECIDED && down == PIECE_UNDECIDED && left == PIECE_UNDECIDED && right == PIECE_UNDECIDED) {
        shown.startShips += sign;
    }
}

bool showsTooManyShips(const PuzzleState& state, const ShipsShown& shown)
{
    const int c = state.fleet[2].count + state.fleet[3].count + state.fleet[4].count;
    return c < shown.longShips || state.fleet[1].count + c < shown.startShips;
}

// One of the four directions from the cell being shaped, with the end
// codes a ship running that way uses.
struct Direction {
    int dx, dy;      // towards the neighbour looked at
    Piece nearEnd;   // the end piece the neighbour holds when the ship ends there
    Piece farEnd;    // the end this cell gets when it closes the ship
};

constexpr Direction DIRECTIONS[] = {
    {0, -1, PIECE_TOP, PIECE_BOTTOM},   // a ship above
    {0, 1, PIECE_BOTTOM, PIECE_TOP},    // below
    {-1, 0, PIECE_LEFT, PIECE_RIGHT},   // to the left
    {1, 0, PIECE_RIGHT, PIECE_LEFT},    // to the right
};

bool allZero(const PuzzleState& state, int fromKind)
{
    for (int k = fromKind; k < FLEET_KINDS; ++k) {
        if (state.fleet[k].remaining != 0) return false;
    }
    return true;
}

// The shape of a ship cell whose neighbour towards `dir` is an unshaped ship
// cell or the near end, judged by the cell on the other side.
template <typename Cells>
Piece shapeBesideShipCell(const PuzzleState& state, const Cells& cells, int x, int y, const Direction& dir,
                          int longShips)
{
    const int neighbour = cells.at(x + dir.dx, y + dir.dy);
    if (neighbour == dir.nearEnd && state.fleet[1].remaining == 0) return PIECE_MIDDLE;  // not a destroyer
    const int opposite = cells.at(x - dir.dx, y - dir.dy);
    if (opposite == PIECE_SHIP || opposite == dir.farEnd || opposite == PIECE_MIDDLE) return PIECE_MIDDLE;
    if (opposite == PIECE_SEA) return dir.farEnd;
    if (allZero(state, 2)) return dir.farEnd;  // the ship has two cells
    const int c = state.fleet[2].count + state.fleet[3].count + state.fleet[4].count;
    if (opposite == PIECE_UNDECIDED && c == longShips) return dir.farEnd;  // every long ship is shown
    return NO_SHAPE;
}

// The shape of a ship cell whose neighbour towards `dir` is a middle.
template <typename Cells>
Piece shapeBesideMiddle(const PuzzleState& state, const Cells& cells, int x, int y, const Direction& dir)
{
    const int opposite = cells.at(x - dir.dx, y - dir.dy);
    if (opposite == PIECE_SHIP || opposite == dir.farEnd || opposite == PIECE_MIDDLE) return PIECE_MIDDLE;
    if (opposite == PIECE_SEA) return dir.farEnd;
    if (allZero(state, 3)) return dir.farEnd;  // the ship has three cells
    // Two and three cells away lie beyond the middle; each is read only
    // when the one before it is a middle, so the reads stay in the table.
    if (cells.at(x + 2 * dir.dx, y + 2 * dir.dy) != PIECE_MIDDLE) return NO_SHAPE;
    if (state.fleet[4].remaining == 0) return dir.farEnd;  // four cells
    if (cells.at(x + 3 * dir.dx, y + 3 * dir.dy) == PIECE_MIDDLE) return dir.farEnd;  // five cells
    return NO_SHAPE;
}

template <typename Cells>
Piece shapeFor(const PuzzleState& state, const Cells& cells, int x, int y, int longShips)
{
    const auto& fleet = state.fleet;
    if (fleet[1].remaining + fleet[2].remaining + fleet[3].remaining + fleet[4].remaining == 0) {
        return PIECE_SINGLE;  // only submarines are left
    }
    const bool seaUp = cells.at(x, y - 1) == PIECE_SEA;
    const bool seaDown = cells.at(x, y + 1) == PIECE_SEA;
    const bool seaLeft = cells.at(x - 1, y) == PIECE_SEA;
    const bool seaRight = cells.at(x + 1, y) == PIECE_SEA;
    if (seaUp && seaDown && seaLeft && seaRight) return PIECE_SINGLE;
    if (fleet[0].remaining == 0) {
        if (seaRight && seaLeft && seaDown) return PIECE_BOTTOM;
        if (seaRight && seaLeft && seaUp) return PIECE_TOP;
        if (seaRight && seaDown && seaUp) return PIECE_RIGHT;
        if (seaLeft && seaDown && seaUp) return PIECE_LEFT;
    }
    for (const Direction& dir : DIRECTIONS) {
        const int neighbour = cells.at(x + dir.dx, y + dir.dy);
        if (neighbour == PIECE_SHIP || neighbour == dir.nearEnd) {
            return shapeBesideShipCell(state, cells, x, y, dir, longShips);
        }
        if (neighbour == PIECE_MIDDLE) return shapeBesideMiddle(state, cells, x, y, dir);
    }
    return NO_SHAPE;
}

bool showsShipsAround(int piece) { return piece == PIECE_MIDDLE || piece == PIECE_SHIP; }

}  // namespace

namespace {

// What the piece at (x, y) adds to the ships shown.
void addShownAt(const BoardCells& cells, int x, int y, bool hasCarriers, ShipsShown& shown)
{
    const int piece = cells.at(x, y);
    if (piece == PIECE_TOP || piece == PIECE_LEFT) {
        ++shown.startShips;
    } else if (showsShipsAround(piece)) {
        addShownBy(cells, x, y, hasCarriers, 1, shown);
    }
}

}  // namespace

ShipsShown countShipsShown(const PuzzleState& state)
{
    ShipsShown shown;
    const bool hasCarriers = state.fleet[4].count > 0;
    const BoardCells cells{state.cells};
    for (int x = 1; x <= state.boardWidth; ++x) {
        if (!columnHasShipCells(state, x)) continue;  // only ship pieces show ships
        for (int y = 1; y <= state.boardHeight; ++y) addShownAt(cells, x, y, hasCarriers, shown);
    }
    return shown;
}

ShipsShown countShipsShown(const PuzzleState& state, const ShipRows& shipRows)
{
    ShipsShown shown;
    const bool hasCarriers = state.fleet[4].count > 0;
    const BoardCells cells{state.cells};
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (std::uint32_t rows = shipRows[x]; rows != 0; rows &= rows - 1) {
            addShownAt(cells, x, std::countr_zero(rows), hasCarriers, shown);
        }
    }
    return shown;
}

void inferShapes(PuzzleState& state)
{
    const ShipsShown shown = countShipsShown(state);
    if (showsTooManyShips(state, shown)) {
        raiseContradiction(state, {ContradictionKind::TooManyShips});
        return;
    }
    for (int x = 1; x <= state.boardWidth; ++x) {
        if (!columnHasShipCells(state, x)) continue;
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece != PIECE_SHIP) continue;
            const Piece shape = shapeFor(state, BoardCells{state.cells}, x, y, shown.longShips);
            if (shape != NO_SHAPE) setShape(state, x, y, shape);
        }
    }
}

// A count reads a neighbour only as undecided or as a middle, so only the
// middles and unshaped ship cells beside (x, y) count otherwise once it is
// sea. Every shape rule may compare the long ships shown with the fleet:
// the mark must leave their count as it is. Ships of two or more cells are
// shown only beside undecided cells, so the mark cannot show more of them
// and raise the contradiction. An unshaped ship cell reads its neighbours
// as such, but the cells beyond a middle only as middles or not: only the
// unshaped ship cells beside (x, y) read it otherwise. On the stable board
// each got no shape; every other one reads what it read then.
bool shapesRestAfterSea(const PuzzleState& state, int x, int y, const ShipsShown& shown)
{
    const BoardCells before{state.cells};
    const CellsWithSea after{state.cells, x, y};
    const bool hasCarriers = state.fleet[4].count > 0;
    ShipsShown shownAfter = shown;
    for (const Direction& dir : DIRECTIONS) {
        const int bx = x + dir.dx;
        const int by = y + dir.dy;
        if (!showsShipsAround(before.at(bx, by))) continue;
        addShownBy(before, bx, by, hasCarriers, -1, shownAfter);
        addShownBy(after, bx, by, hasCarriers, 1, shownAfter);
    }
    if (shownAfter.longShips != shown.longShips) return false;
    for (const Direction& dir : DIRECTIONS) {
        const int sx = x + dir.dx;
        const int sy = y + dir.dy;
        if (before.at(sx, sy) == PIECE_SHIP && shapeFor(state, after, sx, sy, shown.longShips) != NO_SHAPE) return false;
    }
    return true;
}
