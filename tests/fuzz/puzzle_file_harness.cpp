/*
 * Puts any bytes through load, save, reload and solve, and reports the first broken promise as
 * text, or nothing. The check writes the bytes into a private folder and loads them over an open
 * puzzle. A refused load is judged by what it left of that puzzle; an accepted one must survive
 * the round trip before its solve is judged. Each check overwrites the same two files, so checks
 * on one harness must not overlap.
 */
#include "tests/fuzz/puzzle_file_harness.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>

#include "model/puzzle_file.h"
#include "model/text_export.h"
#include "play/solve_button.h"
#include "tests/oracle/board_check.h"
#include "tests/support/test_puzzles.h"

namespace {

// The puzzle open when the input is loaded: every field, saved or not,
// away from what a load would leave, so that a stray write shows.
PuzzleState openPuzzle()
{
    PuzzleState state = busyPuzzle();
    state.boardReady = 2;
    state.altCellX = 6;
    state.altCellY = 1;
    state.shipCellsLeft = 9;
    state.colNonSea[3] = 4;
    state.uncluedRowShips = 2;
    return state;
}

// Runs the solve button's solve; with a budget, a watcher cancels it once
// the budget has passed.
std::optional<StopReason> solveWithin(PuzzleState& state, std::optional<std::chrono::milliseconds> budget)
{
    if (!budget) return solveComposedPuzzle(state);
    CancelToken cancel;
    // Declared after the token it captures, so it is destroyed first. On return its destructor
    // requests a stop, which wakes the wait, and joins: an early solve doesn't sit out its budget.
    std::jthread watcher([&cancel, budget](std::stop_token solved) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The wait returns its predicate's value: false means the budget passed with no stop
        // requested.
        if (!wake.wait_for(lock, solved, *budget, [&solved] { return solved.stop_requested(); })) cancel.cancel();
    });
    return solveComposedPuzzle(state, &cancel);
}

std::optional<std::string> checkSolve(const PuzzleState& loaded, std::optional<std::chrono::milliseconds> budget)
{
    PuzzleState state = loaded;
    // A stopped solve has no outcome to judge, so running out of budget is no fault.
    if (solveWithin(state, budget)) return std::nullopt;
    for (int x = 1; x <= state.boardWidth; ++x) {
        for (int y = 1; y <= state.boardHeight; ++y) {
            if (loaded.cells[x][y].given == 1 && !(state.cells[x][y] == loaded.cells[x][y])) {
                return "the solve changed the given cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    if (state.solveStatus != STATUS_NONE && state.solveStatus != STATUS_ALTERNATIVE) return std::nullopt;
    if (auto fault = findSolutionFault(state)) {
        return "the solve reported status " + std::to_string(state.solveStatus) + " on a board that breaks a rule: " +
               *fault;
    }
    return std::nullopt;
}

}  // namespace

PuzzleFileHarness::PuzzleFileHarness()
{
    std::string name = (std::filesystem::temp_directory_path() / "tavrolin-fuzz-XXXXXX").string();
    // Replaces the six X's in place, so the name must be a writable buffer and end with them.
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "no private folder");
    folder_ = name;
}

PuzzleFileHarness::~PuzzleFileHarness()
{
    // With an error code the removal reports failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::optional<std::string> PuzzleFileHarness::check(const std::uint8_t* data, std::size_t size,
                                                     std::optional<std::chrono::milliseconds> solveBudget)
{
    const std::string input = (folder_ / "input.tvr").string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the load reads them.
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const PuzzleState open = openPuzzle();
    PuzzleState state = open;
    const LoadOutcome outcome = loadPuzzleFile(state, input);
    if (!outcome.loaded) {
        // A refused load may change the status and nothing else.
        PuzzleState expected = open;
        expected.solveStatus = STATUS_READ_ERROR;
        if (outcome.error.reason.empty()) return "a refused file gave no reason";
        if (!(state == expected)) return "a refused file (" + outcome.error.reason + ") changed the open puzzle";
        return std::nullopt;
    }

    const std::string saved = (folder_ / "saved.tvr").string();
    if (auto error = savePuzzleFile(state, saved)) return "the loaded puzzle cannot be saved: " + error->reason;
    // Starts from the open puzzle, not the loaded one, so that a saved field the reload misses
    // differs instead of matching by chance.
    PuzzleState reloaded = open;
    const LoadOutcome again = loadPuzzleFile(reloaded, saved);
    if (!again.loaded) return "the saved file does not load: " + again.error.reason;
    if (encodePuzzleFile(reloaded) != encodePuzzleFile(state)) return "the saved file reloads to another puzzle";
    if (reloaded.solveStatus == STATUS_READ_ERROR) return "the save stored the read error";
    if (textExportBytes(reloaded) != textExportBytes(state)) return "the reloaded puzzle has another text picture";

    return checkSolve(state, solveBudget);
}
