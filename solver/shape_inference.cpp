#include "solver/shape_inference.h"

#include "solver/working_state.h"

namespace {

constexpr Piece NO_SHAPE = PIECE_UNDECIDED;

struct ShipsShown {
    int longShips = 0;   // distinct ships of three or more cells shown by middles
    int startShips = 0;  // distinct ships of two or more cells shown by ends and ship cells
};

ShipsShown countShipsShown(const PuzzleState& state)
{
    ShipsShown shown;
    const bool hasCarriers = state.fleet[4].count > 0;
    const auto& cells = state.cells;
    for (int x = 1; x <= state.boardWidth; ++x) {
        if (!columnHasShipCells(state, x)) continue;  // only ship pieces show ships
        for (int y = 1; y <= state.boardHeight; ++y) {
            const int piece = cells[x][y].piece;
            if (piece == PIECE_TOP || piece == PIECE_LEFT) {
                ++shown.startShips;
                continue;
            }
            if (piece != PIECE_MIDDLE && piece != PIECE_SHIP) continue;
            const int up = cells[x][y - 1].piece;
            const int left = cells[x - 1][y].piece;
            const int down = cells[x][y + 1].piece;
            const int right = cells[x + 1][y].piece;
            if (piece == PIECE_SHIP) {
                if (left == PIECE_UNDECIDED && up == PIECE_UNDECIDED && (isShipPiece(down) || isShipPiece(right))) {
                    ++shown.startShips;
                }
                continue;
            }
            if (left != PIECE_MIDDLE && up != PIECE_MIDDLE) {
                ++shown.longShips;
                // A middle two cells away, across one undecided cell, can
                // belong to the same carrier. The cell two away is read only
                // when the cell between is undecided, so it is in the table.
                if (hasCarriers) {
                    if (up == PIECE_UNDECIDED && cells[x][y - 2].piece == PIECE_MIDDLE) {
                        --shown.longShips;
                    } else if (left == PIECE_UNDECIDED && cells[x - 2][y].piece == PIECE_MIDDLE) {
                        --shown.longShips;
                    }
                }
            }
            if (up == PIECE_UNDECIDED && down == PIECE_UNDECIDED && left == PIECE_UNDECIDED && right == PIECE_UNDECIDED) {
                ++shown.startShips;
            }
        }
    }
    return shown;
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
Piece shapeBesideShipCell(const PuzzleState& state, int x, int y, const Direction& dir, int longShips)
{
    const int neighbour = state.cells[x + dir.dx][y + dir.dy].piece;
    if (neighbour == dir.nearEnd && state.fleet[1].remaining == 0) return PIECE_MIDDLE;  // not a destroyer
    const int opposite = state.cells[x - dir.dx][y - dir.dy].piece;
    if (opposite == PIECE_SHIP || opposite == dir.farEnd || opposite == PIECE_MIDDLE) return PIECE_MIDDLE;
    if (opposite == PIECE_SEA) return dir.farEnd;
    if (allZero(state, 2)) return dir.farEnd;  // the ship has two cells
    const int c = state.fleet[2].count + state.fleet[3].count + state.fleet[4].count;
    if (opposite == PIECE_UNDECIDED && c == longShips) return dir.farEnd;  // every long ship is shown
    return NO_SHAPE;
}

// The shape of a ship cell whose neighbour towards `dir` is a middle.
Piece shapeBesideMiddle(const PuzzleState& state, int x, int y, const Direction& dir)
{
    const int opposite = state.cells[x - dir.dx][y - dir.dy].piece;
    if (opposite == PIECE_SHIP || opposite == dir.farEnd || opposite == PIECE_MIDDLE) return PIECE_MIDDLE;
    if (opposite == PIECE_SEA) return dir.farEnd;
    if (allZero(state, 3)) return dir.farEnd;  // the ship has three cells
    // Two and three cells away lie beyond the middle; each is read only
    // when the one before it is a middle, so the reads stay in the table.
    if (state.cells[x + 2 * dir.dx][y + 2 * dir.dy].piece != PIECE_MIDDLE) return NO_SHAPE;
    if (state.fleet[4].remaining == 0) return dir.farEnd;  // four cells
    if (state.cells[x + 3 * dir.dx][y + 3 * dir.dy].piece == PIECE_MIDDLE) return dir.farEnd;  // five cells
    return NO_SHAPE;
}

Piece shapeFor(const PuzzleState& state, int x, int y, int longShips)
{
    const auto& fleet = state.fleet;
    if (fleet[1].remaining + fleet[2].remaining + fleet[3].remaining + fleet[4].remaining == 0) {
        return PIECE_SINGLE;  // only submarines are left
    }
    const auto& cells = state.cells;
    const bool seaUp = cells[x][y - 1].piece == PIECE_SEA;
    const bool seaDown = cells[x][y + 1].piece == PIECE_SEA;
    const bool seaLeft = cells[x - 1][y].piece == PIECE_SEA;
    const bool seaRight = cells[x + 1][y].piece == PIECE_SEA;
    if (seaUp && seaDown && seaLeft && seaRight) return PIECE_SINGLE;
    if (fleet[0].remaining == 0) {
        if (seaRight && seaLeft && seaDown) return PIECE_BOTTOM;
        if (seaRight && seaLeft && seaUp) return PIECE_TOP;
        if (seaRight && seaDown && seaUp) return PIECE_RIGHT;
        if (seaLeft && seaDown && seaUp) return PIECE_LEFT;
    }
    for (const Direction& dir : DIRECTIONS) {
        const int neighbour = cells[x + dir.dx][y + dir.dy].piece;
        if (neighbour == PIECE_SHIP || neighbour == dir.nearEnd) return shapeBesideShipCell(state, x, y, dir, longShips);
        if (neighbour == PIECE_MIDDLE) return shapeBesideMiddle(state, x, y, dir);
    }
    return NO_SHAPE;
}

}  // namespace

void inferShapes(PuzzleState& state)
{
    const ShipsShown shown = countShipsShown(state);
    const int c = state.fleet[2].count + state.fleet[3].count + state.fleet[4].count;
    if (c < shown.longShips || state.fleet[1].count + c < shown.startShips) {
        raiseContradiction(state);
        return;
    }
    for (int x = 1; x <= state.boardWidth; ++x) {
        if (!columnHasShipCells(state, x)) continue;
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (state.cells[x][y].piece != PIECE_SHIP) continue;
            const Piece shape = shapeFor(state, x, y, shown.longShips);
            if (shape != NO_SHAPE) setShape(state, x, y, shape);
        }
    }
}
