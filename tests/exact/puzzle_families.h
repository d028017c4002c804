// Small generated puzzles and impossible ones, for the exact solver and the
// direct search to answer beside the brute-force counter.
#pragma once

#include <algorithm>
#include <vector>

#include "generator/seeded_random.h"
#include "model/puzzle_state.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

// A family of small generated puzzles; `broken` ones get a number, a given
// cell or a fleet count changed after the ships were hidden, so that many
// have no solution.
struct PuzzleFamily {
    int width, height;
    int uncluedLines, givenCells;
    bool broken;
    int seeds;
};

inline const PuzzleFamily FAMILIES[] = {
    {5, 5, 0, 0, false, 40}, {6, 6, 0, 8, false, 40}, {6, 6, 4, 1, false, 30}, {7, 5, 8, 0, false, 30},
    {6, 7, 12, 2, false, 20}, {7, 7, 14, 4, false, 20}, {5, 6, 2, 2, true, 50}, {6, 6, 6, 3, true, 50},
};

inline std::vector<PuzzleState> puzzlesOf(const PuzzleFamily& family)
{
    std::vector<PuzzleState> puzzles;
    for (int seed = 1; seed <= family.seeds; ++seed) {
        auto generated = generatePuzzle(
            withDefaultFleet(family.width, family.height, std::uint64_t(seed), family.uncluedLines, family.givenCells));
        if (!generated) continue;
        PuzzleState puzzle = generated->puzzle;
        if (family.broken) {
            SeededRandom random(std::uint64_t(seed) * 7919);
            switch (random.below(3)) {
            case 0: puzzle.colClue[1 + random.below(family.width)] = random.below(family.height + 2); break;
            case 1:
                puzzle.cells[1 + random.below(family.width)][1 + random.below(family.height)] =
                    Cell{pieceForItem(1 + random.below(7)), 1};
                break;
            default: puzzle.fleet[random.below(3)].count += random.below(2) == 0 ? 1 : -1; break;
            }
            for (FleetEntry& entry : puzzle.fleet) entry.count = std::max(0, entry.count);
        }
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

inline PuzzleState withBoard(PuzzleState puzzle, const CellTable& board)
{
    puzzle.cells = board;
    return puzzle;
}

// What the loader or a program may hand over, none of which has a solution.
inline std::vector<PuzzleState> impossiblePuzzles()
{
    const Picture empty(5, ".....");
    return {
        makePuzzle(empty, {0, 0, 0, 0, 4}),                              // four carriers cannot fit
        makePuzzle(empty, {0, 0, 0, 0, 0}, {6}),                         // a number larger than the column
        makePuzzle({"....L", ".....", ".....", ".....", "....."}, {0, 1, 0, 0, 0}),  // a left end on the right edge
        makePuzzle({".....", ".....", ".....", ".....", "..T.."}, {0, 1, 0, 0, 0}),  // a top end on the bottom edge
        makePuzzle(empty, {1000, 0, 0, 0, 0}),
        makePuzzle(empty, {1, 0, 0, 0, 0}, {-3}),
        makePuzzle(empty, {-1, 0, 0, 0, 0}),
    };
}
