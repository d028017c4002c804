// The seeded test puzzles: a fleet scattered from the seed, its line numbers, some taken away, some cells given.
#include "tests/oracle/seeded_puzzles.h"

#include <utility>
#include <vector>

#include "generator/fleet_placement.h"

// Builds a test puzzle backwards from its solution: the fleet is scattered first, the line numbers
// are written from it, then some numbers are taken away and some solution cells are copied in as
// givens. One random stream serves these draws in turn, so adding or reordering a draw changes the
// puzzle that a seed gives. Whether the solution is the only one is not checked.
GeneratorOptions withDefaultFleet(int width, int height, std::uint64_t seed, int uncluedLines, int givenCells)
{
    return GeneratorOptions{width, height, defaultFleet(width, height), seed, uncluedLines, givenCells};
}

std::optional<GeneratedPuzzle> generatePuzzle(const GeneratorOptions& options)
{
    SeededRandom random(options.seed);
    const std::optional<CellTable> placed = scatterFleet(options.width, options.height, options.fleet, random);
    if (!placed) return std::nullopt;

    GeneratedPuzzle generated{};
    generated.solution = *placed;
    PuzzleState& puzzle = generated.puzzle;
    puzzle.boardWidth = std::int8_t(options.width);
    puzzle.boardHeight = std::int8_t(options.height);
    resetPuzzle(puzzle);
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
        // Removal keeps a line from being drawn twice, and asking for more lines than the board
        // has simply empties the list.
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
        // x and y are copies, so they outlast the erase below.
        const auto [x, y] = cells[pick];
        cells.erase(cells.begin() + pick);
        puzzle.cells[x][y] = Cell{generated.solution[x][y].piece, 1};
        generated.solution[x][y].given = 1;
    }
    puzzle.editMode = MODE_SOLVE;
    puzzle.selectedItem = ITEM_FIRST_PIECE;
    return generated;
}
