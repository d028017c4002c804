// The generate command: a new composed puzzle of a chosen size, fleet and
// level from the puzzle maker, saved as a puzzle file.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "cli/cli_common.h"
#include "generator/puzzle_maker.h"
#include "model/puzzle_file.h"

namespace {

// The largest number that fits the three digits of numberedPath, so a collection's names have
// equal length and sort in order. The messages and the help spell out 999 themselves and have to
// change with it.
constexpr int MAX_COLLECTION = 999;

// A whole decimal number in [low, high], nothing else in the text.
template <typename Number>
std::optional<Number> numberIn(const std::string& text, Number low, Number high)
{
    // from_chars skips no spaces and takes no plus sign, and it reports a number too large for the
    // type. Comparing `end` with the end of the text refuses "12x", where parsing stops at the x.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Five counts "S,D,C,B,A", submarines first, each within the creation
// mode's limits.
std::optional<FleetCounts> fleetFrom(const std::string& text)
{
    FleetCounts fleet{};
    std::size_t start = 0;
    for (int k = 0; k < FLEET_KINDS; ++k) {
        // The first counts each end at a comma and the last one at the end of the text. Too few
        // counts find no comma; with too many, the last piece still holds one, such as "0,1", and
        // numberIn refuses it. An empty count, as in "4,,2,1,0", is refused there too.
        const std::size_t comma = k + 1 < FLEET_KINDS ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        const std::optional<int> count = numberIn(text.substr(start, comma - start), 0, maxFleetCount(k));
        if (!count) return std::nullopt;
        fleet[k] = *count;
        start = comma + 1;
    }
    return fleet;
}

// The file of the n-th puzzle of a collection: the number, three digits,
// before the extension ("book.tvr" -> "book007.tvr").
std::string numberedPath(const std::string& output, int number)
{
    const std::filesystem::path path(output);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    // Only the file name changes, so "out/book.tvr" with 7 gives "out/book007.tvr". Without an
    // extension, "book" gives "book007".
    std::filesystem::path numbered = path;
    numbered.replace_filename(path.stem().string() + digits + path.extension().string());
    return numbered.string();
}

// Shows on a terminal's standard error how far the maker is, on a line of
// its own that it rewrites, until it is told the puzzle is made.
class ProgressLine {
public:
    // The thread starts only when standard error is a terminal, so redirected output gets no
    // control sequences. Both members it reads first, progress_ and what_, are set before the body
    // runs.
    ProgressLine(const MakerProgress& progress, const std::string& what) : progress_(progress), what_(what)
    {
        if (isatty(STDERR_FILENO) != 0) thread_ = std::thread([this] { show(); });
    }
    ~ProgressLine()
    {
        // No thread was started, so there is no line to erase.
        if (!thread_.joinable()) return;
        {
            // Setting done_ under the mutex means show() cannot miss the wake-up between testing
            // done_ and going to sleep. The lock ends with this block because show() needs the
            // mutex to return from its wait; holding it during join() would deadlock.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
        // Erases the line only after the join, when the thread can no longer draw it again.
        std::cerr << "\r\033[K" << std::flush;
    }

private:
    void show()
    {
        // Indexed by the numeric value of the maker's stage, so the order must match that enum,
        // and a new stage needs its text here.
        static const char* const STAGES[] = {"starting", "placing the fleet", "giving cells", "taking clues away"};
        std::unique_lock lock(mutex_);
        // Each timeout with done_ still false redraws the line, about five times a second. Nothing
        // is drawn in the first 200 ms, so a puzzle made faster than that shows no progress at
        // all.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
            std::cerr << "\r\033[K" << what_ << ": fleet placement " << progress_.attempt.load() << " of "
                      << progress_.attempts.load() << ", " << STAGES[int(progress_.stage.load())] << " "
                      << progress_.done.load() << "/" << progress_.total.load() << std::flush;
        }
    }

    // Held by reference while the maker updates it, so the MakerProgress must outlive this object.
    const MakerProgress& progress_;
    const std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

int runGenerate(const Arguments& arguments)
{
    const auto read = readArguments(GENERATE_COMMAND, arguments,
                                    {{"--level", true}, {"--seed", true}, {"--fleet", true}, {"--count", true},
                                     {"--fewer-numbers"}, FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    MakerOptions options;
    bool seedGiven = false;
    std::optional<int> count;
    // Options are taken in the order given, so a repeated one overrides the earlier. --force has
    // no branch here because writeOptions() reads it.
    for (const auto& [option, value] : read->options) {
        if (option == "--level") {
            const std::optional<DifficultyLevel> level = difficultyFromName(value);
            if (!level) return usageError(GENERATE_COMMAND, "--level expects easy, medium, hard or expert");
            options.level = *level;
        } else if (option == "--seed") {
            // The type is named because the two limits have different types and the template could
            // not deduce one from them.
            const auto seed = numberIn<std::uint64_t>(value, 0, UINT64_MAX);
            if (!seed) return usageError(GENERATE_COMMAND, "--seed expects a whole number from 0 to 2^64 - 1");
            options.seed = *seed;
            seedGiven = true;
        } else if (option == "--fleet") {
            options.fleet = fleetFrom(value);
            if (!options.fleet) {
                return usageError(GENERATE_COMMAND, "--fleet expects five counts S,D,C,B,A (0 to 15 submarines, 0 to 7 of the others)");
            }
        } else if (option == "--count") {
            count = numberIn(value, 1, MAX_COLLECTION);
            if (!count) return usageError(GENERATE_COMMAND, "--count expects a whole number from 1 to 999");
        } else if (option == "--fewer-numbers") {
            options.removeNumbers = true;
        }
    }
    const Arguments& positional = read->names;
    if (positional.size() != 3) return usageError(GENERATE_COMMAND, "expects an output file, a width and a height");
    const std::string& output = positional[0];
    const std::optional<int> width = numberIn(positional[1], MIN_BOARD_SIZE, MAX_BOARD_SIZE);
    const std::optional<int> height = numberIn(positional[2], MIN_BOARD_SIZE, MAX_BOARD_SIZE);
    if (!width || !height) return usageError(GENERATE_COMMAND, "the width and the height are whole numbers from 5 to 20");
    options.width = *width;
    options.height = *height;
    // The puzzle maker can take seconds: a name that cannot be written is
    // refused before it starts.
    std::vector<std::string> paths;
    // Every path is checked before the first puzzle is made, so a collection is not stopped late
    // by a name that was refusable from the start. --count 1 still numbers its file
    // ("book001.tvr"); without --count the name is used as given.
    for (int number = 1; number <= count.value_or(1); ++number) {
        paths.push_back(count ? numberedPath(output, number) : output);
        if (outputRefused("", paths.back(), read->writeOptions())) return EXIT_USAGE_OR_FILE;
    }
    if (!seedGiven) {
        std::random_device device;
        // Two draws fill the upper and lower 32 bits. The cast comes before the shift, since
        // shifting a 32-bit value by 32 is undefined.
        options.seed = std::uint64_t(device()) << 32 | device();
    }

    // A collection goes on to the next seed when one does not reach the
    // level, so that it holds as many puzzles as asked for; only as many
    // seeds again are tried.
    std::uint64_t seed = options.seed;
    // With --count 5 this starts at 10, shared by the whole collection and not renewed for each
    // file. Without --count it is 1, so the one seed is tried and never replaced by another.
    int seedsLeft = count ? 2 * *count : 1;
    for (std::size_t n = 0; n < paths.size(); ++n) {
        const std::string& path = paths[n];
        MakerResult result;
        // Each file gets at least one try; seedsLeft limits only the repeats. Just a level that
        // was not reached leads to another seed, while any other error ends the run at once.
        do {
            // `seed` runs on across files, and options.seed keeps the one just tried, which is the
            // one printed. With --seed 10, if 11 misses the level, the first file comes from 10
            // and the second from 12.
            options.seed = seed++;
            --seedsLeft;
            MakerProgress progress;
            // Declared after `progress`, so it is destroyed first and its thread never reads a
            // dead object. It ends with each try, so the line is gone before a report or result is
            // printed.
            const ProgressLine line(progress, path);
            result = makePuzzle(options, nullptr, &progress);
        } while (!result.made && result.error == MakerError::LevelNotReachable && seedsLeft > 0);
        if (!result.made) {
            reportError(path, makerErrorMessageEnglish(*result.error));
            // Files already saved for the collection stay on disk.
            return EXIT_USAGE_OR_FILE;
        }
        PuzzleState state;
        PuzzleSession session(state);
        session.made(result.made->puzzle);
        // The early check does not replace this one: the write itself can still fail, for instance
        // if the target changed while the puzzle was being made.
        if (auto error = session.save(path, read->writeOptions())) {
            reportWriteFailure(path, *error);
            return EXIT_USAGE_OR_FILE;
        }
        const MadePuzzle& made = *result.made;
        if (count) {
            // endl flushes each line, so a long collection shows every file as soon as it is
            // saved, even through a pipe.
            std::cout << path << ": " << difficultyName(made.level) << ", score " << made.score << ", "
                      << made.givenCells << " given cells, seed " << options.seed << std::endl;
        } else {
            std::cout << "level: " << difficultyName(made.level) << "\nscore: " << made.score
                      << "\ngiven cells: " << made.givenCells << "\nseed: " << options.seed << '\n';
        }
    }
    return EXIT_OK;
}

}  // namespace

// The limits in this text are typed by hand, as are those in runGenerate's messages. A change to
// the board sizes, the fleet limits or MAX_COLLECTION has to be made here as well.
const CliCommand GENERATE_COMMAND = {
    "generate",
    "OUT.tvr WIDTH HEIGHT [--level easy|medium|hard|expert] [--seed N] [--fleet S,D,C,B,A] [--fewer-numbers]"
    " [--count N] [--force]",
    "Makes a puzzle with one solution that this program's deductions find, at a chosen level.",
    "Writes a composed puzzle (creation mode, every line number, a few given ship cells) of WIDTH x\n"
    "HEIGHT (5 to 20), rated at the level asked for (see the rate command), and prints 'level: L',\n"
    "'score: N', 'given cells: N' and 'seed: N'; the same options and seed make the same file.\n"
    "  --level L            easy (the default), medium, hard or expert: the rate command's levels;\n"
    "                       from hard up every given cell is needed for the one solution, and an\n"
    "                       expert puzzle (it needs the placement search) may lose line numbers\n"
    "  --seed N             the seed, 0 to 2^64 - 1 (without it one is chosen and printed)\n"
    "  --fleet S,D,C,B,A    the ship counts from submarines (1 cell) to carriers (5 cells), 0 to 15\n"
    "                       submarines and 0 to 7 of each other kind; without it the board's default\n"
    "  --fewer-numbers      take line numbers away too while the puzzle stays unique at its level\n"
    "  --count N            a collection of N puzzles (1 to 999), OUT with a three-digit number\n"
    "                       before its extension (book.tvr: book001.tvr, ...), each from its own\n"
    "                       seed: the seed, the next one and so on (a seed that does not reach\n"
    "                       the level is passed over); one line each:\n"
    "                       'FILE: LEVEL, score S, G given cells, seed N'\n"
    "  --force              replace an output even when it is write-protected\n"
    "On a terminal the maker's progress is shown on standard error. An empty fleet, a fleet that does\n"
    "not fit, or a level no puzzle of the board reached within the maker's tries (expert on a small\n"
    "board) is refused with one line; so is an output that cannot be written, before any work.\n",
    runGenerate};
