// Random placements of a fleet, longest ships first, and the line numbers of a placed fleet.
#include "generator/fleet_placement.h"

#include <vector>

namespace {

// A round of scatterFleet gives each ship this many random positions; the
// fleet gets this many rounds.
constexpr int TRIES_PER_SHIP = 400;
constexpr int SCATTER_ROUNDS = 200;

// A board with no ship: the interior sea, the ring around it given sea.
CellTable emptySea(int width, int height)
{
    CellTable board{};
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            const bool interior = x >= 1 && x <= width && y >= 1 && y <= height;
            board[x][y] = Cell{PIECE_SEA, interior ? 0 : 1};
        }
    }
    return board;
}

// Whether a ship fits with no ship on or around its cells.
bool canPlace(const CellTable& board, int width, int height, int x, int y, int length, bool vertical)
{
    const int lastX = vertical ? x : x + length - 1;
    const int lastY = vertical ? y + length - 1 : y;
    if (lastX > width || lastY > height) return false;
    for (int cx = x - 1; cx <= lastX + 1; ++cx) {
        for (int cy = y - 1; cy <= lastY + 1; ++cy) {
            if (isShapedPiece(board[cx][cy].piece)) return false;
        }
    }
    return true;
}

// One round of scatterFleet on an empty board.
bool scatterOnce(CellTable& board, int width, int height, const FleetCounts& fleet, SeededRandom& random)
{
    for (int k = FLEET_KINDS - 1; k >= 0; --k) {
        for (int ship = 0; ship < fleet[k]; ++ship) {
            bool placed = false;
            for (int attempt = 0; attempt < TRIES_PER_SHIP && !placed; ++attempt) {
                const bool vertical = random.below(2) == 1;
                const int x = 1 + random.below(width);
                const int y = 1 + random.below(height);
                if (canPlace(board, width, height, x, y, k + 1, vertical)) {
                    putShip(board, x, y, k + 1, vertical);
                    placed = true;
                }
            }
            if (!placed) return false;
        }
    }
    return true;
}

int footprintOf(int length) { return 2 * (length + 1); }

struct ShipPlace {
    int x;
    int y;
    bool horizontal;
};

class Placer {
public:
    Placer(int width, int height, const FleetCounts& fleet, SeededRandom& random, long budget)
        : width_(width), height_(height), random_(random), budget_(budget)
    {
        for (int k = FLEET_KINDS - 1; k >= 0; --k) {
            for (int i = 0; i < fleet[k]; ++i) {
                lengths_.push_back(k + 1);
                footprintLeft_ += footprintOf(k + 1);
            }
        }
    }

    PlacementSearch run()
    {
        PlacementSearch search;
        if (place(0, 0)) {
            CellTable board = emptySea(width_, height_);
            for (std::size_t i = 0; i < placed_.size(); ++i) {
                putShip(board, placed_[i].x, placed_[i].y, lengths_[i], !placed_[i].horizontal);
            }
            search.board = board;
        } else {
            search.exhausted = budget_ >= 0;
        }
        return search;
    }

private:
    // A ship fits where none of its cells is a ship or next to one.
    bool fits(const ShipPlace& ship, int length) const
    {
        const int lastX = ship.x + (ship.horizontal ? length - 1 : 0);
        const int lastY = ship.y + (ship.horizontal ? 0 : length - 1);
        if (lastX > width_ || lastY > height_) return false;
        for (int x = ship.x; x <= lastX; ++x) {
            for (int y = ship.y; y <= lastY; ++y) {
                if (blocked_[x][y] > 0) return false;
            }
        }
        return true;
    }

    // Marks the ship's cells and their neighbours blocked and its cells
    // with those right of and below them taken (by +1), or frees them
    // (by -1).
    void mark(const ShipPlace& ship, int length, int by)
    {
        const int lastX = ship.x + (ship.horizontal ? length - 1 : 0);
        const int lastY = ship.y + (ship.horizontal ? 0 : length - 1);
        for (int x = ship.x - 1; x <= lastX + 1; ++x) {
            for (int y = ship.y - 1; y <= lastY + 1; ++y) {
                blocked_[x][y] += by;
                if (x > ship.x - 1 && y > ship.y - 1) taken_[x][y] += by;
            }
        }
    }

    // The cells of the board one larger each way that a ship still to come
    // can take: not taken, and right of or below a cell where a ship can be.
    int room() const
    {
        int free = 0;
        for (int x = 1; x <= width_ + 1; ++x) {
            for (int y = 1; y <= height_ + 1; ++y) {
                if (taken_[x][y] > 0) continue;
                bool reachable = false;
                for (int dx = 0; dx <= 1 && !reachable; ++dx) {
                    for (int dy = 0; dy <= 1 && !reachable; ++dy) {
                        const int sx = x - dx;
                        const int sy = y - dy;
                        reachable = sx >= 1 && sx <= width_ && sy >= 1 && sy <= height_ && blocked_[sx][sy] == 0;
                    }
                }
                if (reachable) ++free;
            }
        }
        return free;
    }

    // Places ship `index` and the ones after it; `from`: the first board
    // position it may take (after the last ship of its length).
    bool place(std::size_t index, int from)
    {
        if (index == lengths_.size()) return true;
        const int length = lengths_[index];
        std::vector<std::pair<int, ShipPlace>> places;
        for (int position = from; position < width_ * height_; ++position) {
            const int x = 1 + position / height_;
            const int y = 1 + position % height_;
            for (const bool horizontal : {true, false}) {
                if (length == 1 && !horizontal) continue;
                const ShipPlace ship{x, y, horizontal};
                if (fits(ship, length)) places.push_back({position, ship});
            }
        }
        shuffle(places, random_);
        const bool sameNext = index + 1 < lengths_.size() && lengths_[index + 1] == length;
        for (const auto& [position, ship] : places) {
            if (--budget_ < 0) return false;
            mark(ship, length, 1);
            footprintLeft_ -= footprintOf(length);
            placed_.push_back(ship);
            if (footprintLeft_ <= room() && place(index + 1, sameNext ? position : 0)) return true;
            placed_.pop_back();
            footprintLeft_ += footprintOf(length);
            mark(ship, length, -1);
            if (budget_ < 0) return false;
        }
        return false;
    }

    int width_;
    int height_;
    SeededRandom& random_;
    long budget_;
    std::vector<int> lengths_;  // the ships, longest first
    std::vector<ShipPlace> placed_;
    std::array<std::array<int, TABLE_SIZE>, TABLE_SIZE> blocked_{};  // ship cells and their neighbours
    std::array<std::array<int, TABLE_SIZE>, TABLE_SIZE> taken_{};    // ship cells and those right of and below them
    int footprintLeft_ = 0;  // what the ships not yet placed take of the larger board
};

}  // namespace

std::optional<CellTable> scatterFleet(int width, int height, const FleetCounts& fleet, SeededRandom& random)
{
    for (int round = 0; round < SCATTER_ROUNDS; ++round) {
        CellTable board = emptySea(width, height);
        if (scatterOnce(board, width, height, fleet, random)) return board;
    }
    return std::nullopt;
}

bool fleetHasRoom(int width, int height, const FleetCounts& fleet)
{
    int footprint = 0;
    for (int k = 0; k < FLEET_KINDS; ++k) footprint += fleet[k] * footprintOf(k + 1);
    return footprint <= (width + 1) * (height + 1);
}

PlacementSearch placeFleetAtRandom(int width, int height, const FleetCounts& fleet, SeededRandom& random, long budget)
{
    return Placer(width, height, fleet, random, budget).run();
}

void putShip(CellTable& board, int x, int y, int length, bool vertical)
{
    for (int i = 0; i < length; ++i) board[vertical ? x : x + i][vertical ? y + i : y].piece = shipPieceAt(i, length, !vertical);
}

void writeLineNumbers(ComposedPuzzle& puzzle, const CellTable& solution)
{
    for (int x = 1; x <= puzzle.width; ++x) puzzle.colClue[x] = 0;
    for (int y = 1; y <= puzzle.height; ++y) puzzle.rowClue[y] = 0;
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            if (isShipPiece(solution[x][y].piece)) {
                ++puzzle.colClue[x];
                ++puzzle.rowClue[y];
            }
        }
    }
}
