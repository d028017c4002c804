// The puzzle maker for composers: a puzzle of a chosen size, fleet and
// difficulty with exactly one solution, which the program's deductions
// find, and few given cells, ship pieces, as published puzzles give. The
// same options give the same puzzle on every machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "generator/puzzle_rating.h"
#include "model/cancel_token.h"
#include "model/composed_puzzle.h"

struct MakerOptions {
    int width = 10;   // 5 to 20
    int height = 10;  // 5 to 20
    // Submarines first, as the puzzle file orders them; counts within the
    // creation mode's limits (maxFleetCount). Nothing: the board's default.
    std::optional<FleetCounts> fleet;
    DifficultyLevel level = DifficultyLevel::Easy;
    std::uint64_t seed = 1;
    bool removeNumbers = false;  // take line numbers away too, not only given cells
};

enum class MakerStage : int {
    Starting,
    PlacingFleet,  // hiding a fleet at random
    GivingCells,   // giving ship cells until one solution is left and the puzzle is not above the level
    TakingAway,    // taking given cells (and numbers) away while it stays so
};

// How far the maker is, for a caller on another thread. The fields are
// read one by one and may come from neighbouring moments.
struct MakerProgress {
    std::atomic<int> attempt{0};      // the fleet placement being worked on, from 1
    std::atomic<int> attempts{0};     // how many fleet placements the maker tries at most
    std::atomic<MakerStage> stage{MakerStage::Starting};
    std::atomic<int> done{0};   // what the stage has looked at: cells, or given cells and numbers
    std::atomic<int> total{0};  // how many it has to look at
};

enum class MakerError : std::uint8_t {
    InvalidOptions,       // a board size or a fleet count out of range
    FleetDoesNotFit,      // no placement of the fleet on the board at all
    LevelNotReachable,    // no puzzle of the level came from the fleet placements tried
    EmptyFleet,           // a fleet of no ship hides nothing
    TooSlow,              // the fleet fills the board so tightly that the questions take too long
};

struct MadePuzzle {
    ComposedPuzzle puzzle;
    CellTable solution;  // the one solution: every board cell sea or a shaped piece
    DifficultyLevel level;
    int score;           // its difficulty score
    int givenCells;
};

struct MakerResult {
    std::optional<MadePuzzle> made;     // on success
    std::optional<MakerError> error;    // why nothing was made
    std::optional<StopReason> stopped;  // the token was cancelled: nothing was made
};

// Makes a puzzle: hides a fleet at random, writes every line number, gives
// ship cells where two solutions differ until one is left, then takes away
// every given cell (and, with removeNumbers, number) that the one solution
// and the level do not need. Below むずかしい it first gives ship cells the
// deductions leave open until the puzzle is no harder than asked; from
// むずかしい up every given cell is needed for the one solution. A fleet
// placement whose puzzle comes out at another level, or with more given
// cells than givenCellsAllowed, gives way to the next, up to a fixed number
// of them. Runs on the caller's thread; stops soon after the token (when
// there is one) is cancelled, and reports its progress when asked to.
MakerResult makePuzzle(const MakerOptions& options, const CancelToken* cancel = nullptr,
                       MakerProgress* progress = nullptr);

// One line on what went wrong, for the window (Japanese) and the tool.
const std::string& makerErrorMessageJapanese(MakerError error);
const std::string& makerErrorMessageEnglish(MakerError error);

// The most given cells of a made puzzle of the size: as a published 10 x 10
// puzzle gives, 5 at most, and no more per 100 cells on a larger board.
int givenCellsAllowed(int width, int height);
