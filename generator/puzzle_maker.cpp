// The maker's search. Every choice comes from the seed's random stream
// (splitmix64, integer arithmetic only), the deductions run within a
// count of placements, never a time, and the exact solver is asked only
// questions whose answer does not depend on which solution it happens to
// find: so the same options give the same puzzle wherever it runs.
#include "generator/puzzle_maker.h"

#include <algorithm>
#include <vector>

#include "exact/exact_solver.h"
#include "generator/fleet_placement.h"
#include "generator/seeded_random.h"

namespace {

// Fleet placements a seed tries before its level counts as not reachable.
constexpr int FLEET_PLACEMENTS = 12;
// Placement searches, each trying this many ship positions (about a
// millisecond), before the exact solver places the fleet instead: a search
// that goes wrong early seldom recovers, a new one soon succeeds (on the
// tightest default fleets, of 6 x 17 and 17 x 6 boards, within 150).
constexpr int PLACEMENT_SEARCHES = 1000;
constexpr long SHIP_POSITIONS = 2000;
// Taking a clue away is a choice, and on a large board with few numbers
// left one uniqueness question could take a minute: past this many
// conflicts (a count, so a seed still makes the same puzzle everywhere,
// and a few hundred milliseconds on a 20 x 20 board) the clue stays.
constexpr long TAKE_AWAY_CONFLICTS = 5000;

struct Place {
    int x;
    int y;
};

// One thing the composer gives: a cell, or a line's number.
struct Clue {
    enum Kind { Cell, Column, Row } kind;
    int x;  // the cell's column, or the column
    int y;  // the cell's row, or the row
};

bool isShipAt(const CellTable& board, Place place) { return isShipPiece(board[place.x][place.y].piece); }

MakerResult failedResult(MakerError error) { return {std::nullopt, error, std::nullopt}; }
MakerResult stoppedResult() { return {std::nullopt, std::nullopt, StopReason::Cancelled}; }

void give(ComposedPuzzle& puzzle, const CellTable& hidden, Place place)
{
    puzzle.cells[place.x][place.y] = Cell{hidden[place.x][place.y].piece, 1};
}

void takeAwayClue(ComposedPuzzle& puzzle, const Clue& clue)
{
    switch (clue.kind) {
    case Clue::Cell: puzzle.cells[clue.x][clue.y] = Cell{PIECE_UNDECIDED, 0}; break;
    case Clue::Column: puzzle.colClue[clue.x] = NO_CLUE; break;
    case Clue::Row: puzzle.rowClue[clue.y] = NO_CLUE; break;
    }
}

bool optionsInRange(const MakerOptions& options, const FleetCounts& fleet)
{
    const auto sizeInRange = [](int size) { return size >= MIN_BOARD_SIZE && size <= MAX_BOARD_SIZE; };
    if (!sizeInRange(options.width) || !sizeInRange(options.height)) return false;
    for (int k = 0; k < FLEET_KINDS; ++k) {
        if (fleet[k] < 0 || fleet[k] > maxFleetCount(k)) return false;
    }
    return true;
}

// The puzzle of the size and fleet with no number and no given cell.
ComposedPuzzle blankPuzzle(const MakerOptions& options, const FleetCounts& fleet)
{
    ComposedPuzzle puzzle;
    puzzle.width = options.width;
    puzzle.height = options.height;
    puzzle.fleet = fleet;
    puzzle.colClue.fill(NO_CLUE);
    puzzle.rowClue.fill(NO_CLUE);
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            if (!puzzle.onBoard(x, y)) puzzle.cells[x][y] = Cell{PIECE_SEA, 1};
        }
    }
    return puzzle;
}

class Maker {
public:
    Maker(const MakerOptions& options, const FleetCounts& fleet, const CancelToken* cancel, MakerProgress& progress)
        : options_(options),
          fleet_(fleet),
          cancel_(cancel),
          progress_(progress),
          random_(options.seed),
          blank_(blankPuzzle(options, fleet)),
          exact_(blank_, cancel)
    {
        for (int x = 1; x <= options.width; ++x) {
            for (int y = 1; y <= options.height; ++y) cells_.push_back({x, y});
        }
        // A placement search far beyond what the made puzzles need (a few
        // dozen on the largest board) is taken as not solving the puzzle.
        limits_.cancel = cancel;
        limits_.placements = options.width * options.height / 2;
    }

    MakerResult run();

private:
    enum class Step { Done, Failed, Stopped };

    void enterStage(MakerStage stage, int total);
    Step hideFleet(CellTable& hidden);
    Step decideCells(CellTable& hidden);
    Step differsAt(Place place, const CellTable& hidden, const Conditions& conditions,
                   const std::vector<CellTable>& others, bool& differs);
    Step giveUntilUnique(ComposedPuzzle& puzzle, const CellTable& hidden, const Conditions& another, int seaAllowed);
    Step giveUntilSolved(ComposedPuzzle& puzzle, const CellTable& hidden);
    Step takeAway(ComposedPuzzle& puzzle, const CellTable& hidden, const Conditions& another);
    Step compose(const CellTable& hidden, int seaAllowed, std::optional<MadePuzzle>& made);

    const MakerOptions& options_;
    const FleetCounts fleet_;
    const CancelToken* cancel_;
    MakerProgress& progress_;
    SeededRandom random_;
    const ComposedPuzzle blank_;
    ExactSolver exact_;
    DeductionLimits limits_;
    std::vector<Place> cells_;
};

void Maker::enterStage(MakerStage stage, int total)
{
    progress_.stage.store(stage, std::memory_order_relaxed);
    progress_.total.store(total, std::memory_order_relaxed);
    progress_.done.store(0, std::memory_order_relaxed);
}

// The ships scattered at random places, with a random stream of their own
// seeded from the maker's; when that fails (a fleet that fills the board
// tightly), searches that go back when a ship finds no place, which also
// tell a fleet that cannot fit; when they run out of tries too, a
// placement decided cell by cell.
Maker::Step Maker::hideFleet(CellTable& hidden)
{
    enterStage(MakerStage::PlacingFleet, int(cells_.size()));
    SeededRandom scattering(random_.next());
    if (const std::optional<CellTable> scattered = scatterFleet(options_.width, options_.height, fleet_, scattering)) {
        hidden = *scattered;
        return Step::Done;
    }
    for (int search = 0; search < PLACEMENT_SEARCHES; ++search) {
        if (isCancelled(cancel_)) return Step::Stopped;
        const PlacementSearch placed =
            placeFleetAtRandom(options_.width, options_.height, fleet_, random_, SHIP_POSITIONS);
        if (placed.board) {
            hidden = *placed.board;
            return Step::Done;
        }
        if (placed.exhausted) return Step::Failed;
    }
    return decideCells(hidden);
}

// Decides the cells one by one in a random order, each a ship with the
// fleet's share of ship cells as its chance, as long as some placement of
// the fleet agrees with every decision so far. The last placement found
// answers without a query whenever it agrees already.
Maker::Step Maker::decideCells(CellTable& hidden)
{
    const ExactAnswer first = exact_.solve({});
    if (first != ExactAnswer::Found) return first == ExactAnswer::Stopped ? Step::Stopped : Step::Failed;
    hidden = exact_.solution();
    const int shipCells = blank_.shipCells();
    std::vector<Place> order = cells_;
    shuffle(order, random_);
    Conditions decided;
    for (const Place& place : order) {
        const bool ship = random_.below(int(cells_.size())) < shipCells;
        Conditions wanted = exact_.piece(place.x, place.y, ship ? PIECE_SHIP : PIECE_SEA);
        if (isShipAt(hidden, place) != ship) {
            const ExactAnswer answer = exact_.solve(decided + wanted);
            if (answer == ExactAnswer::Stopped) return Step::Stopped;
            if (answer == ExactAnswer::Found) {
                hidden = exact_.solution();
            } else {
                wanted = exact_.piece(place.x, place.y, ship ? PIECE_SEA : PIECE_SHIP);
            }
        }
        decided += wanted;
        progress_.done.fetch_add(1, std::memory_order_relaxed);
    }
    return Step::Done;
}

// Whether some solution under the conditions differs from the hidden one
// at the cell: one of the solutions met before (still solutions) says yes
// without a query.
Maker::Step Maker::differsAt(Place place, const CellTable& hidden, const Conditions& conditions,
                             const std::vector<CellTable>& others, bool& differs)
{
    const bool ship = isShipAt(hidden, place);
    differs = std::any_of(others.begin(), others.end(), [&](const CellTable& other) { return isShipAt(other, place) != ship; });
    if (differs) return Step::Done;
    const ExactAnswer answer = exact_.solve(conditions + exact_.piece(place.x, place.y, ship ? PIECE_SEA : PIECE_SHIP));
    differs = answer == ExactAnswer::Found;
    return answer == ExactAnswer::Stopped ? Step::Stopped : Step::Done;
}

// Gives, while another solution is left, the first cell of a random order
// at which some solution differs from the hidden one; a cell where none
// does stays so, as giving cells only takes solutions away. The order puts
// up to `seaAllowed` sea cells before the ship cells: a given sea cell
// tells the deductions less than a ship piece, so the puzzle comes out
// harder. The ship cells alone always leave one solution: another has as
// many ship cells, so it has sea on one of them.
Maker::Step Maker::giveUntilUnique(ComposedPuzzle& puzzle, const CellTable& hidden, const Conditions& another,
                                   int seaAllowed)
{
    std::vector<Place> sea;
    std::vector<Place> ships;
    for (const Place& place : cells_) (isShipAt(hidden, place) ? ships : sea).push_back(place);
    shuffle(sea, random_);
    shuffle(ships, random_);
    std::vector<Place> order = sea;
    order.insert(order.end(), ships.begin(), ships.end());
    enterStage(MakerStage::GivingCells, int(order.size()));

    std::vector<CellTable> others;  // solutions met, as long as they stay solutions
    int seaGiven = 0;
    for (std::size_t next = 0;; ++next) {
        const Conditions conditions = exact_.conditionsOf(puzzle);
        const ExactAnswer unique = exact_.solve(conditions + another);
        if (unique != ExactAnswer::Found) return unique == ExactAnswer::Stopped ? Step::Stopped : Step::Done;
        others.push_back(exact_.solution());
        for (bool differs = false;; ++next) {
            if (next == order.size()) return Step::Failed;  // cannot be: another solution differs somewhere
            progress_.done.store(int(next) + 1, std::memory_order_relaxed);
            if (!isShipAt(hidden, order[next]) && seaGiven == seaAllowed) continue;
            if (differsAt(order[next], hidden, conditions, others, differs) == Step::Stopped) return Step::Stopped;
            if (differs) break;
        }
        const Place place = order[next];
        give(puzzle, hidden, place);
        if (!isShipAt(hidden, place)) ++seaGiven;
        std::erase_if(others, [&](const CellTable& other) {
            return other[place.x][place.y].piece != hidden[place.x][place.y].piece;
        });
    }
}

// Gives, while the deductions of the level asked for do not solve the
// puzzle, the first cell of a random order that their run left open.
Maker::Step Maker::giveUntilSolved(ComposedPuzzle& puzzle, const CellTable& hidden)
{
    std::vector<Place> order = cells_;
    shuffle(order, random_);
    for (;;) {
        const LevelRun run = runLevel(puzzle, hidden, options_.level, limits_);
        if (run.stopped == StopReason::Cancelled) return Step::Stopped;
        if (run.solved) return Step::Done;
        const auto open = std::find_if(order.begin(), order.end(), [&](Place place) {
            return puzzle.cells[place.x][place.y].given == 0 &&
                   run.board[place.x][place.y].piece != hidden[place.x][place.y].piece;
        });
        if (open == order.end()) return Step::Failed;  // cannot be: the whole solution given is solved
        give(puzzle, hidden, *open);
    }
}

// Tries the given cells (and the numbers) in a random order, and takes
// each away for good when the puzzle keeps its one solution and the
// deductions of the level asked for still solve it. A clue whose
// uniqueness question needs more than TAKE_AWAY_CONFLICTS stays.
Maker::Step Maker::takeAway(ComposedPuzzle& puzzle, const CellTable& hidden, const Conditions& another)
{
    std::vector<Clue> clues;
    for (const Place& place : cells_) {
        if (puzzle.cells[place.x][place.y].given == 1) clues.push_back({Clue::Cell, place.x, place.y});
    }
    if (options_.removeNumbers) {
        for (int x = 1; x <= options_.width; ++x) clues.push_back({Clue::Column, x, 0});
        for (int y = 1; y <= options_.height; ++y) clues.push_back({Clue::Row, 0, y});
    }
    shuffle(clues, random_);
    enterStage(MakerStage::TakingAway, int(clues.size()));
    for (const Clue& clue : clues) {
        ComposedPuzzle fewer = puzzle;
        takeAwayClue(fewer, clue);
        const ExactAnswer unique = exact_.solve(exact_.conditionsOf(fewer) + another, TAKE_AWAY_CONFLICTS);
        if (unique == ExactAnswer::Stopped && exact_.stopReason() == StopReason::Cancelled) return Step::Stopped;
        if (unique == ExactAnswer::NoSolution) {
            const LevelRun run = runLevel(fewer, hidden, options_.level, limits_);
            if (run.stopped == StopReason::Cancelled) return Step::Stopped;
            if (run.solved) puzzle = fewer;
        }
        progress_.done.fetch_add(1, std::memory_order_relaxed);
    }
    return Step::Done;
}

// A puzzle from the hidden fleet: every number, cells given until it is
// unique and the deductions of the level solve it, then as few clues as
// they still solve it with. It is made when that is not below the level.
Maker::Step Maker::compose(const CellTable& hidden, int seaAllowed, std::optional<MadePuzzle>& made)
{
    ComposedPuzzle puzzle = blank_;
    writeLineNumbers(puzzle, hidden);
    const Conditions another = exact_.differsFrom(hidden);
    Step step = giveUntilUnique(puzzle, hidden, another, seaAllowed);
    if (step == Step::Done) step = giveUntilSolved(puzzle, hidden);
    if (step == Step::Done) step = takeAway(puzzle, hidden, another);
    exact_.retire(another);
    if (step != Step::Done) return step;
    // The deductions of the level solve the puzzle (the last run of each
    // stage said so); it is made unless a lower level solves it too.
    if (options_.level != PuzzleLevel::Easy) {
        const LevelFound lower = findLevel(puzzle, hidden, PuzzleLevel(int(options_.level) - 1), limits_);
        if (lower.stopped) return Step::Stopped;
        if (lower.level) return Step::Done;
    }
    made = MadePuzzle{puzzle, hidden, options_.level};
    return Step::Done;
}

MakerResult Maker::run()
{
    progress_.attempts.store(FLEET_PLACEMENTS, std::memory_order_relaxed);
    for (int attempt = 1; attempt <= FLEET_PLACEMENTS; ++attempt) {
        progress_.attempt.store(attempt, std::memory_order_relaxed);
        CellTable hidden{};
        const Step hiding = hideFleet(hidden);
        if (hiding == Step::Stopped) return stoppedResult();
        if (hiding == Step::Failed) return failedResult(MakerError::FleetDoesNotFit);
        // The first placement gives ship cells only; each one after it
        // (the puzzles came out below the level) more sea cells.
        const int seaAllowed = (attempt - 1) * (options_.width + options_.height);
        std::optional<MadePuzzle> made;
        if (compose(hidden, seaAllowed, made) == Step::Stopped) return stoppedResult();
        if (made) return {std::move(made), std::nullopt, std::nullopt};
    }
    return failedResult(MakerError::LevelNotReachable);
}

}  // namespace

MakerResult makePuzzle(const MakerOptions& options, const CancelToken* cancel, MakerProgress* progress)
{
    MakerProgress ownProgress;
    const FleetCounts fleet = options.fleet.value_or(defaultFleet(options.width, options.height));
    if (!optionsInRange(options, fleet)) return failedResult(MakerError::InvalidOptions);
    // The exact solver can take very long to find that a fleet far too
    // large has no place.
    if (!fleetHasRoom(options.width, options.height, fleet)) return failedResult(MakerError::FleetDoesNotFit);
    // The placement search looks for ships of two cells or more only.
    const bool longShips = std::any_of(fleet.begin() + 1, fleet.end(), [](int count) { return count > 0; });
    if (options.level == PuzzleLevel::Hard && !longShips) return failedResult(MakerError::LevelNotReachable);
    return Maker(options, fleet, cancel, progress != nullptr ? *progress : ownProgress).run();
}

const std::string& makerErrorMessageJapanese(MakerError error)
{
    static const std::string messages[] = {
        "盤の大きさか艦隊の数が範囲外です",
        "この艦隊は盤に収まりません",
        "この盤と艦隊では、この難しさの問題を作れませんでした",
    };
    return messages[int(error)];
}

const std::string& makerErrorMessageEnglish(MakerError error)
{
    static const std::string messages[] = {
        "a board size or a fleet count is out of range",
        "the fleet does not fit on the board",
        "no puzzle of this level came from this board and fleet (try another seed or level)",
    };
    return messages[int(error)];
}

const char* levelName(PuzzleLevel level)
{
    static const char* const names[] = {"easy", "medium", "hard"};
    return names[int(level)];
}

std::optional<PuzzleLevel> levelFromName(const std::string& name)
{
    for (const PuzzleLevel level : {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard}) {
        if (name == levelName(level)) return level;
    }
    return std::nullopt;
}
