// The maker's search. Every choice comes from the seed's random stream
// (splitmix64, integer arithmetic only) and from the solvers' answers,
// which are deterministic; the deductions run within a count of
// placements and the exact solver within counts of conflicts, never a
// time: so the same options give the same puzzle with the same program.
#include "generator/puzzle_maker.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "exact/direct_search.h"
#include "exact/exact_solver.h"
#include "exact/sound_outcome.h"
#include "generator/fleet_placement.h"
#include "generator/seeded_random.h"

namespace {

// Fleet placements a seed tries before its level counts as not reachable:
// this many cells' worth, each placement taking longer on a larger board,
// and at least a few.
constexpr int PLACEMENT_CELLS = 4000;
constexpr int FEWEST_PLACEMENTS = 16;
constexpr int TEN_BY_TEN = 100;
constexpr int WITHIN_ALLOWANCE_FIRST = 2;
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
constexpr long TAKE_AWAY_CONFLICTS = 2000;
// Where the level counts too, a short look for another solution comes
// first: it finds one for most clues that must stay.
constexpr long FIRST_LOOK_CONFLICTS = 200;
// A fleet that fills the board tightly can make the question whether
// another solution is left take minutes: past this many conflicts the
// placement is given up (as it is when taking a given cell away, with every
// number, needs more than TAKE_AWAY_CONFLICTS), and after this many such
// placements the fleet is refused as too slow to make a puzzle from. A
// placement that needs twice the cells its puzzle may give is given up too.
constexpr long GIVE_CONFLICTS = 5000;
constexpr int SLOW_PLACEMENTS = 2;
// Orders of taking the given cells away a むずかしい placement tries.
constexpr int HARD_ORDERS = 3;
// With fewer numbers, up to a quarter of the lines lose theirs (each one
// tried a solve of the puzzle to see that the deductions still solve it at
// the level).
constexpr int NUMBERS_PER_TAKEN = 4;
// Clues tried per clue of a quota below とてもむずかしい.
constexpr int TRIED_PER_TAKEN = 2;
// Clues taken away up to a quota are tried until this many in a row must
// stay: by then the puzzle seldom gives up another, and each one tried
// costs a solve (on 20 x 20 boards fewer than a quarter of the numbers
// tried after four in a row stayed could go, against over 40 % before).
constexpr int STAYING_IN_A_ROW = 4;
// The deductions' placement search gives up past this many placements.
constexpr int MOST_PLACEMENTS = 50;

struct Place {
    int x;
    int y;
};

// One thing the composer gives: a cell, or a line's number.
struct Clue {
    enum Kind { Cell, Column, Row } kind;
    int x;  // the cell's column, or the column
    int y;  // the cell's row, or the row
    bool operator==(const Clue&) const = default;
};

bool isShipAt(const CellTable& board, Place place) { return isShipPiece(board[place.x][place.y].piece); }

bool sameBoard(const CellTable& board, const CellTable& hidden, int width, int height)
{
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (board[x][y].piece != hidden[x][y].piece) return false;
        }
    }
    return true;
}

MakerResult failedResult(MakerError error) { return {std::nullopt, error, std::nullopt}; }
MakerResult stoppedResult() { return {std::nullopt, std::nullopt, StopReason::Cancelled}; }

void give(ComposedPuzzle& puzzle, const CellTable& hidden, Place place)
{
    puzzle.cells[place.x][place.y] = Cell{hidden[place.x][place.y].piece, 1};
}

// The puzzle with every cell the board decided as sea or a ship piece
// given: a smaller question with the same answers where every solution
// agrees with the board.
ComposedPuzzle withDecidedCells(ComposedPuzzle puzzle, const CellTable& board)
{
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            const Piece piece = board[x][y].piece;
            if (piece == PIECE_SEA || isShapedPiece(piece)) puzzle.cells[x][y] = Cell{piece, 1};
        }
    }
    return puzzle;
}

void takeAwayClue(ComposedPuzzle& puzzle, const Clue& clue)
{
    switch (clue.kind) {
    case Clue::Cell: puzzle.cells[clue.x][clue.y] = Cell{PIECE_UNDECIDED, 0}; break;
    case Clue::Column: puzzle.colClue[clue.x] = NO_CLUE; break;
    case Clue::Row: puzzle.rowClue[clue.y] = NO_CLUE; break;
    }
}

std::vector<Clue> givenCluesOf(const ComposedPuzzle& puzzle)
{
    std::vector<Clue> clues;
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            if (puzzle.cells[x][y].given == 1) clues.push_back({Clue::Cell, x, y});
        }
    }
    return clues;
}

int givenCellCount(const ComposedPuzzle& puzzle) { return int(givenCluesOf(puzzle).size()); }

std::vector<Clue> numberCluesOf(const ComposedPuzzle& puzzle)
{
    std::vector<Clue> clues;
    for (int x = 1; x <= puzzle.width; ++x) {
        if (puzzle.colClue[x] != NO_CLUE) clues.push_back({Clue::Column, x, 0});
    }
    for (int y = 1; y <= puzzle.height; ++y) {
        if (puzzle.rowClue[y] != NO_CLUE) clues.push_back({Clue::Row, 0, y});
    }
    return clues;
}

// The puzzle without these clues.
ComposedPuzzle withoutClues(ComposedPuzzle puzzle, const std::vector<Clue>& clues)
{
    for (const Clue& clue : clues) takeAwayClue(puzzle, clue);
    return puzzle;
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
          givenAllowed_(givenCellsAllowed(options.width, options.height))
    {
        for (int x = 1; x <= options.width; ++x) {
            for (int y = 1; y <= options.height; ++y) cells_.push_back({x, y});
        }
        // A placement search far beyond what the made puzzles need (a few
        // dozen on the largest board) is taken as not solving the puzzle.
        limits_.cancel = cancel;
        limits_.placements = std::min(options.width * options.height / 2, MOST_PLACEMENTS);
    }

    MakerResult run();

private:
    enum class Step { Done, Failed, Stopped };

    // The exact solver a stage asks whether a puzzle has another solution
    // than the hidden one: the clues that stay through the stage are its
    // fixed rules, so that it answers several times faster than with them
    // asked for in every question, and it learns from one question for the
    // next.
    struct Questions {
        Questions(const ComposedPuzzle& staying, const CellTable& hidden, const CancelToken* cancel)
            : solver(staying, cancel, PuzzleConditionsAre::Fixed), another(solver.differsFrom(hidden))
        {
        }
        ExactSolver solver;
        Conditions another;
    };

    // The deductions' solve of a candidate, counted up to where it is sure
    // to be above the level asked for.
    struct Judged {
        bool solved = false;  // to the hidden fleet, with no more than the level asked for
        CountedSolve counted;
        DifficultyLevel level = DifficultyLevel::Easy;  // of the steps counted
    };

    void enterStage(MakerStage stage, int total);
    Step hideFleet(CellTable& hidden);
    Step decideCells(CellTable& hidden);
    Step judge(const ComposedPuzzle& puzzle, const CellTable& hidden, Judged& judged);
    ExactAnswer anotherSolution(Questions& questions, const ComposedPuzzle& puzzle, const CellTable& hidden,
                                long conflictLimit);
    Step giveUntilUnique(ComposedPuzzle& puzzle, const CellTable& hidden, Questions& questions, int givenAllowed);
    Step giveUntilNotAbove(ComposedPuzzle& puzzle, const CellTable& hidden, int givenAllowed, Judged& judged);
    enum class TakeAwayWhen {
        Unique,        // the puzzle keeps one solution
        Solved,        // and the deductions solve it within the level
        UntilAtLevel,  // as Solved, stopping once they need the whole level
    };
    std::vector<Clue> tryOrder(std::vector<Clue> clues, int mostTaken = INT_MAX);
    Step takeAway(ComposedPuzzle& puzzle, const CellTable& hidden, Questions& questions, const std::vector<Clue>& clues,
                  TakeAwayWhen when, Judged& judged, int mostTaken = INT_MAX, std::vector<Clue>* tried = nullptr);
    Step takeAwayNumbers(ComposedPuzzle& puzzle, const CellTable& hidden, std::vector<Clue>& tried, TakeAwayWhen when,
                         Judged& judged, int mostTaken = INT_MAX);
    Step compose(const CellTable& hidden, int givenAllowed, std::optional<MadePuzzle>& made);

    const MakerOptions& options_;
    const FleetCounts fleet_;
    const CancelToken* cancel_;
    MakerProgress& progress_;
    SeededRandom random_;
    const ComposedPuzzle blank_;
    const int givenAllowed_;
    DeductionLimits limits_;
    std::vector<Place> cells_;
    CellTable other_{};  // the other solution anotherSolution() found last
    int slowPlacements_ = 0;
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
    ExactSolver exact(blank_, cancel_);
    const ExactAnswer first = exact.solve({});
    if (first != ExactAnswer::Found) return first == ExactAnswer::Stopped ? Step::Stopped : Step::Failed;
    hidden = exact.solution();
    const int shipCells = blank_.shipCells();
    std::vector<Place> order = cells_;
    shuffle(order, random_);
    Conditions decided;
    for (const Place& place : order) {
        const bool ship = random_.below(int(cells_.size())) < shipCells;
        Conditions wanted = exact.piece(place.x, place.y, ship ? PIECE_SHIP : PIECE_SEA);
        if (isShipAt(hidden, place) != ship) {
            const ExactAnswer answer = exact.solve(decided + wanted);
            if (answer == ExactAnswer::Stopped) return Step::Stopped;
            if (answer == ExactAnswer::Found) {
                hidden = exact.solution();
            } else {
                wanted = exact.piece(place.x, place.y, ship ? PIECE_SEA : PIECE_SHIP);
            }
        }
        decided += wanted;
        progress_.done.fetch_add(1, std::memory_order_relaxed);
    }
    return Step::Done;
}

// Whether the puzzle has a solution other than the hidden one (Found: the
// exact solver's or the direct search's solution() holds it, as other_).
// The direct search answers first, in microseconds on most candidates;
// where it gives up the exact solver answers, within the conflict limit.
ExactAnswer Maker::anotherSolution(Questions& questions, const ComposedPuzzle& puzzle, const CellTable& hidden,
                                   long conflictLimit)
{
    DirectSearch search(puzzle, DIRECT_SEARCH_TRIES, cancel_);
    const ExactAnswer direct = search.solveWithSeaOnOneOf(shipCellsOf(hidden, puzzle.width, puzzle.height));
    if (direct == ExactAnswer::Found) other_ = search.solution();
    if (direct != ExactAnswer::Stopped) return direct;
    if (search.stopReason() == StopReason::Cancelled) return direct;
    ExactSolver& solver = questions.solver;
    const ExactAnswer exact = solver.solve(solver.conditionsOf(puzzle) + questions.another, conflictLimit);
    if (exact == ExactAnswer::Found) other_ = solver.solution();
    return exact;
}

Maker::Step Maker::judge(const ComposedPuzzle& puzzle, const CellTable& hidden, Judged& judged)
{
    judged.counted = countSolveSteps(puzzle, limits_, options_.level);
    if (judged.counted.stopped == StopReason::Cancelled) return Step::Stopped;
    judged.solved = !judged.counted.stopped && !judged.counted.aboveHighest &&
                    judged.counted.end.solveStatus == STATUS_NONE &&
                    sameBoard(judged.counted.end.cells, hidden, options_.width, options_.height);
    judged.level = difficultyLevel(judged.counted.steps, puzzle.width * puzzle.height);
    return Step::Done;
}

// Gives, while another solution is left, a ship cell where the most of
// the other solutions met so far (those the cells given since have not
// ruled out) hold another piece, the first of a random order among equals: few
// cells rule out many solutions. Ship cells alone always leave one
// solution: another has as many ship cells, so it has sea on one of them.
Maker::Step Maker::giveUntilUnique(ComposedPuzzle& puzzle, const CellTable& hidden, Questions& questions,
                                   int givenAllowed)
{
    std::vector<Place> order;
    for (const Place& place : cells_) {
        if (isShipAt(hidden, place)) order.push_back(place);
    }
    shuffle(order, random_);
    enterStage(MakerStage::GivingCells, int(order.size()));

    std::vector<CellTable> others;  // solutions met, as long as they stay solutions
    for (;;) {
        const ExactAnswer unique = anotherSolution(questions, puzzle, hidden, GIVE_CONFLICTS);
        if (isCancelled(cancel_)) return Step::Stopped;
        if (unique == ExactAnswer::Stopped) {
            ++slowPlacements_;
            return Step::Failed;
        }
        if (unique == ExactAnswer::NoSolution) return Step::Done;
        if (givenCellCount(puzzle) == 2 * givenAllowed) return Step::Failed;
        others.push_back(other_);
        const auto ruledOut = [&](Place place) {
            return std::count_if(others.begin(), others.end(), [&](const CellTable& other) {
                return other[place.x][place.y].piece != hidden[place.x][place.y].piece;
            });
        };
        const Place place = *std::max_element(order.begin(), order.end(), [&](Place a, Place b) { return ruledOut(a) < ruledOut(b); });
        give(puzzle, hidden, place);
        std::erase_if(others, [&](const CellTable& other) {
            return other[place.x][place.y].piece != hidden[place.x][place.y].piece;
        });
        progress_.done.fetch_add(1, std::memory_order_relaxed);
    }
}

// Gives, while the deductions do not solve the puzzle within the level
// asked for, a cell of a random order that they left open: a ship cell
// while there is one, else one sea cell. Fails past the given cells allowed.
// Done leaves `judged` the judgement of the puzzle.
Maker::Step Maker::giveUntilNotAbove(ComposedPuzzle& puzzle, const CellTable& hidden, int givenAllowed, Judged& judged)
{
    std::vector<Place> order = cells_;
    shuffle(order, random_);
    std::stable_partition(order.begin(), order.end(), [&](Place place) { return isShipAt(hidden, place); });
    bool seaGiven = false;
    for (;;) {
        if (judge(puzzle, hidden, judged) == Step::Stopped) return Step::Stopped;
        if (judged.solved) return Step::Done;
        if (givenCellCount(puzzle) >= givenAllowed) return Step::Failed;
        const auto open = std::find_if(order.begin(), order.end(), [&](Place place) {
            return puzzle.cells[place.x][place.y].given == 0 &&
                   judged.counted.end.cells[place.x][place.y].piece != hidden[place.x][place.y].piece &&
                   (isShipAt(hidden, place) || !seaGiven);
        });
        if (open == order.end()) return Step::Failed;
        seaGiven = seaGiven || !isShipAt(hidden, *open);
        give(puzzle, hidden, *open);
    }
}

// The clues a take-away tries, in a random order. Every clue tried where
// the level counts is a solve and may be a long question: with a quota of
// `mostTaken`, no more than twice as many are tried, and at とてもむずかしい,
// where each is a solve with the placement search, no more than the quota.
std::vector<Clue> Maker::tryOrder(std::vector<Clue> clues, int mostTaken)
{
    shuffle(clues, random_);
    if (mostTaken == INT_MAX) return clues;
    const int mostTried = options_.level == DifficultyLevel::Expert ? mostTaken : TRIED_PER_TAKEN * mostTaken;
    if (clues.size() > std::size_t(mostTried)) clues.resize(std::size_t(mostTried));
    return clues;
}

// Tries the clues in their order and takes each away for good when the
// puzzle keeps its one solution and, unless only that counts, the
// deductions still solve it within the level asked for; UntilAtLevel stops
// as soon as they need the whole level, and no more than `mostTaken` go,
// none once STAYING_IN_A_ROW in a row stayed. A clue whose uniqueness
// question needs more than TAKE_AWAY_CONFLICTS stays. Where the level
// counts, `judged` stays the judgement of the puzzle (the one-solution
// take-away judges nothing and leaves that to the caller). The clues tried
// are added to `tried` when it is given.
Maker::Step Maker::takeAway(ComposedPuzzle& puzzle, const CellTable& hidden, Questions& questions,
                            const std::vector<Clue>& clues, TakeAwayWhen when, Judged& judged, int mostTaken,
                            std::vector<Clue>* tried)
{
    enterStage(MakerStage::TakingAway, int(clues.size()));
    const bool quota = mostTaken != INT_MAX;
    int taken = 0;
    int stayedInARow = 0;
    for (const Clue& clue : clues) {
        if (taken == mostTaken || (quota && stayedInARow == STAYING_IN_A_ROW)) break;
        ++stayedInARow;
        if (tried != nullptr) tried->push_back(clue);
        ComposedPuzzle fewer = puzzle;
        takeAwayClue(fewer, clue);
        progress_.done.fetch_add(1, std::memory_order_relaxed);
        // The cheaper test first. Below とてもむずかしい the deductions stop
        // at the first trial placement and answer in milliseconds; at
        // とてもむずかしい their placement search may take longer than a short
        // question, which goes first: most clues that must stay show
        // another solution at once.
        const bool levelCounts = when != TakeAwayWhen::Unique;
        ExactAnswer unique = ExactAnswer::Stopped;
        if (levelCounts && options_.level == DifficultyLevel::Expert) {
            unique = anotherSolution(questions, fewer, hidden, FIRST_LOOK_CONFLICTS);
            if (isCancelled(cancel_)) return Step::Stopped;
            if (unique == ExactAnswer::Found) continue;
        }
        Judged candidate;
        if (levelCounts) {
            if (judge(fewer, hidden, candidate) == Step::Stopped) return Step::Stopped;
            if (!candidate.solved) continue;
            // Solved by forced steps alone, the hidden fleet is the one
            // solution: no question needed.
            if (candidate.counted.forcedOnly) unique = ExactAnswer::NoSolution;
        }
        if (unique == ExactAnswer::Stopped) {
            // Another solution would agree with what the deductions forced.
            const ComposedPuzzle asked = levelCounts ? withDecidedCells(fewer, candidate.counted.forcedBoard) : fewer;
            unique = anotherSolution(questions, asked, hidden, TAKE_AWAY_CONFLICTS);
            if (isCancelled(cancel_)) return Step::Stopped;
            // With every number such a question comes to an end well
            // within the limit, but on a fleet that fills the board tightly.
            if (unique == ExactAnswer::Stopped && !levelCounts) {
                ++slowPlacements_;
                return Step::Failed;
            }
        }
        if (unique != ExactAnswer::NoSolution) continue;
        puzzle = fewer;
        ++taken;
        stayedInARow = 0;
        if (!levelCounts) continue;
        judged = std::move(candidate);
        if (when == TakeAwayWhen::UntilAtLevel && judged.level == options_.level) break;
    }
    progress_.done.store(progress_.total.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return Step::Done;
}

// Takes numbers away, those not `tried` before, asking a solver of its
// own: every number not tried now stays, and the given cells too. A number
// that had to stay is not tried again: without it the puzzle had another
// solution, and with fewer clues it still has; or the deductions needed
// more than the level, which with fewer clues they seldom need less of.
Maker::Step Maker::takeAwayNumbers(ComposedPuzzle& puzzle, const CellTable& hidden, std::vector<Clue>& tried,
                                   TakeAwayWhen when, Judged& judged, int mostTaken)
{
    std::vector<Clue> untried = numberCluesOf(puzzle);
    std::erase_if(untried, [&](const Clue& clue) { return std::find(tried.begin(), tried.end(), clue) != tried.end(); });
    const std::vector<Clue> numbers = tryOrder(std::move(untried), mostTaken);
    Questions questions(withoutClues(puzzle, numbers), hidden, cancel_);
    return takeAway(puzzle, hidden, questions, numbers, when, judged, mostTaken, &tried);
}

// A puzzle from the hidden fleet, as published puzzles are: every number
// and as few given ship cells as leave one solution. Below むずかしい,
// when the deductions need more than the level, ship cells they leave open
// are given until they do not (and then whatever of the given cells they
// can do without is taken away); with removeNumbers, numbers are taken
// away while the deductions solve it within the level; a とてもむずかしい
// puzzle loses numbers until the deductions need the placement search, as
// with every number they seldom do. It is made when it is at exactly the
// level, with no more given cells than allowed.
Maker::Step Maker::compose(const CellTable& hidden, int givenAllowed, std::optional<MadePuzzle>& made)
{
    ComposedPuzzle puzzle = blank_;
    writeLineNumbers(puzzle, hidden);
    // Every number stays while cells are given and taken away.
    Questions numbered(puzzle, hidden, cancel_);
    Step step = giveUntilUnique(puzzle, hidden, numbered, givenAllowed);
    // A むずかしい puzzle that needs the placement search before its given
    // cells are taken away needs it after too: the placement is done with
    // before the questions of taking them away.
    if (step == Step::Done && options_.level == DifficultyLevel::Hard) {
        Judged early;
        step = judge(puzzle, hidden, early);
        if (step == Step::Done && early.counted.aboveHighest) step = Step::Failed;
    }
    // The cells given make a puzzle of one solution; which of them it
    // needs depends on the order they are taken away in, and a むずかしい
    // puzzle that needs the placement search after one order may not after
    // another: cheaper than a new placement.
    const ComposedPuzzle given = puzzle;
    Judged judged;
    for (int order = 1;; ++order) {
        if (step == Step::Done) {
            step = takeAway(puzzle, hidden, numbered, tryOrder(givenCluesOf(puzzle)), TakeAwayWhen::Unique, judged);
        }
        // From むずかしい up nothing is given later: past the allowance already, the placement is done with.
        if (step == Step::Done && options_.level >= DifficultyLevel::Hard && givenCellCount(puzzle) > givenAllowed) {
            step = Step::Failed;
        }
        if (step == Step::Done) step = judge(puzzle, hidden, judged);
        if (step != Step::Done || judged.solved || options_.level != DifficultyLevel::Hard || order == HARD_ORDERS) break;
        puzzle = given;
    }
    if (step == Step::Done && !judged.solved) {
        // From むずかしい up nothing is given later, and taking numbers away
        // makes no puzzle the deductions leave unsolved solved: the
        // placement is done with.
        if (options_.level >= DifficultyLevel::Hard) {
            step = Step::Failed;
        } else {
            step = giveUntilNotAbove(puzzle, hidden, givenAllowed, judged);
            if (step == Step::Done) {
                step = takeAway(puzzle, hidden, numbered, tryOrder(givenCluesOf(puzzle)), TakeAwayWhen::Solved, judged);
            }
        }
    }
    std::vector<Clue> numbersTried;
    if (step == Step::Done && options_.level == DifficultyLevel::Expert && judged.solved &&
        judged.level != DifficultyLevel::Expert) {
        step = takeAwayNumbers(puzzle, hidden, numbersTried, TakeAwayWhen::UntilAtLevel, judged);
    }
    if (step == Step::Done && options_.removeNumbers) {
        const int numbersTaken = (options_.width + options_.height) - int(numberCluesOf(puzzle).size());
        step = takeAwayNumbers(puzzle, hidden, numbersTried, TakeAwayWhen::Solved, judged,
                               std::max(0, (options_.width + options_.height) / NUMBERS_PER_TAKEN - numbersTaken));
    }
    if (step != Step::Done) return step == Step::Stopped ? step : Step::Done;
    // `judged` is the judgement of the puzzle as it stands.
    if (givenCellCount(puzzle) > givenAllowed) return Step::Done;
    if (!judged.solved || judged.level != options_.level) return Step::Done;
    made = MadePuzzle{puzzle, hidden, options_.level, difficultyScore(judged.counted.steps, puzzle.width * puzzle.height),
                      givenCellCount(puzzle)};
    return Step::Done;
}

MakerResult Maker::run()
{
    const int cells = options_.width * options_.height;
    const int placements = std::max(FEWEST_PLACEMENTS, PLACEMENT_CELLS / cells);
    progress_.attempts.store(placements, std::memory_order_relaxed);
    for (int attempt = 1; attempt <= placements; ++attempt) {
        progress_.attempt.store(attempt, std::memory_order_relaxed);
        CellTable hidden{};
        const Step hiding = hideFleet(hidden);
        if (hiding == Step::Stopped) return stoppedResult();
        if (hiding == Step::Failed) return failedResult(MakerError::FleetDoesNotFit);
        std::optional<MadePuzzle> made;
        // The first half of the placements may give three fifths of the
        // given cells allowed (as most published 10 x 10 puzzles do) or
        // two fewer, whichever is more; the next quarter four fifths or
        // one fewer, the last quarter all. Past 10 x 10, where the rule is
        // only the most per 100 cells, every placement may give all of
        // them; and the default fleets are denser there (20 ships on
        // 15 x 15), so that an easy puzzle seldom comes with so few: below
        // むずかしい all but the first two may give twice as many rather
        // than make nothing.
        int givenAllowed = givenAllowed_;
        if (cells <= TEN_BY_TEN) {
            const int quarter = (attempt - 1) * 4 / placements;
            const int step = std::max(0, quarter - 1);  // 0, 0, 1, 2
            givenAllowed = std::max(givenAllowed_ * (3 + step) / 5, givenAllowed_ - (2 - step));
        } else if (options_.level < DifficultyLevel::Hard && attempt > WITHIN_ALLOWANCE_FIRST) {
            givenAllowed = 2 * givenAllowed_;
        }
        if (compose(hidden, givenAllowed, made) == Step::Stopped) return stoppedResult();
        if (made) return {std::move(made), std::nullopt, std::nullopt};
        if (slowPlacements_ == SLOW_PLACEMENTS) return failedResult(MakerError::TooSlow);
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
    if (std::all_of(fleet.begin(), fleet.end(), [](int count) { return count == 0; })) {
        return failedResult(MakerError::EmptyFleet);
    }
    // The placement search looks for ships of two cells or more only.
    const bool longShips = std::any_of(fleet.begin() + 1, fleet.end(), [](int count) { return count > 0; });
    if (options.level == DifficultyLevel::Expert && !longShips) return failedResult(MakerError::LevelNotReachable);
    return Maker(options, fleet, cancel, progress != nullptr ? *progress : ownProgress).run();
}

const std::string& makerErrorMessageJapanese(MakerError error)
{
    static const std::string messages[] = {
        "盤の大きさか艦隊の数が範囲外です",
        "この艦隊は盤に収まりません",
        "この盤と艦隊では、この難しさの問題を作れませんでした",
        "艦隊に船がありません",
        "この艦隊は盤にぎっしりで、問題の作成に時間がかかりすぎます",
    };
    return messages[int(error)];
}

const std::string& makerErrorMessageEnglish(MakerError error)
{
    static const std::string messages[] = {
        "a board size or a fleet count is out of range",
        "the fleet does not fit on the board",
        "no puzzle of this level came from this board and fleet (try another seed or level)",
        "the fleet has no ship",
        "the fleet fills the board so tightly that making a puzzle of it takes too long (try a smaller fleet)",
    };
    return messages[int(error)];
}

int givenCellsAllowed(int width, int height) { return std::max(5, width * height * 5 / 100); }
