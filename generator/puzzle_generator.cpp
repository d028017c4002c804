/*
 * Builds a seeded puzzle by hiding a fleet first and deriving the clues from it, so the solution
 * is known before the puzzle exists. One random stream is drawn on for the ships, then the lines
 * that lose their number, then the given cells. Changing the order or number of draws therefore
 * changes what a seed produces. Whether another solution also fits the clues is not asked here.
 */
#include "generator/puzzle_generator.h"

#include <algorithm>
#include <vector>

std::uint64_t SeededRandom::next()
{
    // The state moves by a fixed odd step with unsigned wraparound; the lines below only scramble
    // a copy of it.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The bound must be positive: zero would divide by zero.
int SeededRandom::below(int bound) { return int(next() % std::uint64_t(bound)); }

namespace {

// Whether a ship fits with no ship on or around its cells.
bool canPlace(const CellTable& board, int width, int height, int x, int y, int length, bool vertical)
{
    const int lastX = vertical ? x : x + length - 1;
    const int lastY = vertical ? y + length - 1 : y;
    // This must come before the scan: it keeps lastX + 1 and lastY + 1 within the ring around the
    // board. With width 10, a horizontal ship of 4 at x = 8 would end at 11 and is refused.
    if (lastX > width || lastY > height) return false;
    for (int cx = x - 1; cx <= lastX + 1; ++cx) {
        for (int cy = y - 1; cy <= lastY + 1; ++cy) {
            if (isShapedPiece(board[cx][cy].piece)) return false;
        }
    }
    return true;
}

// A failed round leaves its ships on the board, so each call begins by clearing the whole table,
// ring included.
bool placeFleet(CellTable& board, const GeneratorOptions& options, SeededRandom& random)
{
    for (auto& column : board) {
        for (Cell& cell : column) cell = Cell{PIECE_SEA, 0};
    }
    // Index k holds the count of ships of k + 1 cells; the longest go first, while there is still
    // room for them.
    for (int k = FLEET_KINDS - 1; k >= 0; --k) {
        for (int ship = 0; ship < options.fleet[k]; ++ship) {
            bool placed = false;
            for (int attempt = 0; attempt < 400 && !placed; ++attempt) {
                const bool vertical = random.below(2) == 1;
                const int x = 1 + random.below(options.width);
                const int y = 1 + random.below(options.height);
                if (canPlace(board, options.width, options.height, x, y, k + 1, vertical)) {
                    putShip(board, x, y, k + 1, vertical);
                    placed = true;
                }
            }
            if (!placed) return false;
        }
    }
    return true;
}

}  // namespace

// Nothing is checked here, so the caller must know that the ship fits.
void putShip(CellTable& board, int x, int y, int length, bool vertical)
{
    for (int i = 0; i < length; ++i) board[vertical ? x : x + i][vertical ? y + i : y].piece = shipPieceAt(i, length, !vertical);
}

void writeLineNumbers(ComposedPuzzle& puzzle, const CellTable& solution)
{
    // The counts below are increments, so old numbers and NO_CLUE must be cleared first.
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

GeneratorOptions withDefaultFleet(int width, int height, std::uint64_t seed, int uncluedLines, int givenCells)
{
    return GeneratorOptions{width, height, defaultFleet(width, height), seed, uncluedLines, givenCells};
}

std::optional<GeneratedPuzzle> generatePuzzle(const GeneratorOptions& options)
{
    SeededRandom random(options.seed);
    GeneratedPuzzle generated{};
    bool placed = false;
    // The stream runs on between rounds, so each round makes new draws.
    for (int attempt = 0; attempt < 200 && !placed; ++attempt) placed = placeFleet(generated.solution, options, random);
    if (!placed) return std::nullopt;

    PuzzleState& puzzle = generated.puzzle;
    puzzle.boardWidth = std::int8_t(options.width);
    puzzle.boardHeight = std::int8_t(options.height);
    resetPuzzle(puzzle);
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            if (!isInterior(puzzle, x, y)) generated.solution[x][y] = Cell{PIECE_SEA, 1};
        }
    }
    for (int k = 0; k < FLEET_KINDS; ++k) puzzle.fleet[k].count = options.fleet[k];
    ComposedPuzzle numbered = composedPart(puzzle);
    writeLineNumbers(numbered, generated.solution);
    puzzle.colClue = numbered.colClue;
    puzzle.rowClue = numbered.rowClue;

    std::vector<int> lines;  // columns 1..width, then rows as width + y
    for (int i = 1; i <= options.width + options.height; ++i) lines.push_back(i);
    for (int n = 0; n < options.uncluedLines && !lines.empty(); ++n) {
        const int pick = random.below(int(lines.size()));
        const int line = lines[pick];
        lines.erase(lines.begin() + pick);
        if (line <= options.width) {
            puzzle.colClue[line] = NO_CLUE;
        } else {
            puzzle.rowClue[line - options.width] = NO_CLUE;
        }
    }
    std::vector<std::pair<int, int>> cells;
    for (int x = 1; x <= options.width; ++x) {
        for (int y = 1; y <= options.height; ++y) cells.emplace_back(x, y);
    }
    for (int n = 0; n < options.givenCells && !cells.empty(); ++n) {
        const int pick = random.below(int(cells.size()));
        // This copies the pair, since the erase below shifts the elements.
        const auto [x, y] = cells[pick];
        cells.erase(cells.begin() + pick);
        puzzle.cells[x][y] = Cell{generated.solution[x][y].piece, 1};
        generated.solution[x][y].given = 1;
    }
    puzzle.editMode = MODE_SOLVE;
    puzzle.selectedItem = ITEM_FIRST_PIECE;
    return generated;
}
