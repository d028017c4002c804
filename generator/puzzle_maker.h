// The puzzle maker for composers: a puzzle of a chosen size, fleet and
// level with exactly one solution, which the program's deductions find.
// The same options give the same puzzle on every machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "generator/deduction_level.h"
#include "model/cancel_token.h"
#include "model/composed_puzzle.h"

struct MakerOptions {
    int width = 10;   // 5 to 20
    int height = 10;  // 5 to 20
    // Submarines first, as the puzzle file orders them; counts within the
    // creation mode's limits (maxFleetCount). Nothing: the board's default.
    std::optional<FleetCounts> fleet;
    PuzzleLevel level = PuzzleLevel::Easy;
    std::uint64_t seed = 1;
    bool removeNumbers = false;  // take line numbers away too, not only given cells
};

enum class MakerStage : int {
    Starting,
    PlacingFleet,  // hiding a fleet at random
    GivingCells,   // giving cells until one solution is left and the deductions of the level solve it
    TakingAway,    // taking given cells (and numbers) away while they still do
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
};

struct MadePuzzle {
    ComposedPuzzle puzzle;
    CellTable solution;  // the one solution: every board cell sea or a shaped piece
    PuzzleLevel level;
};

struct MakerResult {
    std::optional<MadePuzzle> made;     // on success
    std::optional<MakerError> error;    // why nothing was made
    std::optional<StopReason> stopped;  // the token was cancelled: nothing was made
};

// Makes a puzzle: hides a fleet at random, writes every line number, gives
// cells where two solutions differ until one is left (and cells the
// deductions leave open until the level is not above the one asked for),
// then takes given cells (and, with removeNumbers, numbers) away while the
// puzzle stays unique and at most of the level asked for. A fleet
// placement that ends below the level gives way to the next, up to a fixed
// number of them. Runs on the caller's thread; stops soon after the token
// (when there is one) is cancelled, and reports its progress when asked to.
MakerResult makePuzzle(const MakerOptions& options, const CancelToken* cancel = nullptr,
                       MakerProgress* progress = nullptr);

// One line on what went wrong, for the window (Japanese) and the tool.
const std::string& makerErrorMessageJapanese(MakerError error);
const std::string& makerErrorMessageEnglish(MakerError error);

// The level's names: "easy", "medium", "hard"; and the other way round.
const char* levelName(PuzzleLevel level);
std::optional<PuzzleLevel> levelFromName(const std::string& name);
