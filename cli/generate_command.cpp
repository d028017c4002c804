// The generate command: a new composed puzzle of a chosen size, fleet and
// level from the puzzle maker, saved as a puzzle file.
#include <charconv>
#include <iostream>
#include <random>

#include "cli/cli_common.h"
#include "generator/puzzle_maker.h"
#include "model/puzzle_file.h"

namespace {

// A whole decimal number in [low, high], nothing else in the text.
template <typename Number>
std::optional<Number> numberIn(const std::string& text, Number low, Number high)
{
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
        const std::size_t comma = k + 1 < FLEET_KINDS ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        const std::optional<int> count = numberIn(text.substr(start, comma - start), 0, maxFleetCount(k));
        if (!count) return std::nullopt;
        fleet[k] = *count;
        start = comma + 1;
    }
    return fleet;
}

int runGenerate(const Arguments& arguments)
{
    const auto read = readArguments(GENERATE_COMMAND, arguments,
                                    {{"--level", true}, {"--seed", true}, {"--fleet", true}, {"--fewer-numbers"}, FORCE_OPTION});
    if (!read) return EXIT_USAGE_OR_FILE;
    MakerOptions options;
    bool seedGiven = false;
    for (const auto& [option, value] : read->options) {
        if (option == "--level") {
            const std::optional<PuzzleLevel> level = levelFromName(value);
            if (!level) return usageError(GENERATE_COMMAND, "--level expects easy, medium or hard");
            options.level = *level;
        } else if (option == "--seed") {
            const auto seed = numberIn<std::uint64_t>(value, 0, UINT64_MAX);
            if (!seed) return usageError(GENERATE_COMMAND, "--seed expects a whole number from 0 to 2^64 - 1");
            options.seed = *seed;
            seedGiven = true;
        } else if (option == "--fleet") {
            options.fleet = fleetFrom(value);
            if (!options.fleet) {
                return usageError(GENERATE_COMMAND, "--fleet expects five counts S,D,C,B,A (0 to 15 submarines, 0 to 7 of the others)");
            }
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
    if (outputRefused("", output, read->writeOptions())) return EXIT_USAGE_OR_FILE;
    if (!seedGiven) {
        std::random_device device;
        options.seed = std::uint64_t(device()) << 32 | device();
    }

    const MakerResult result = makePuzzle(options);
    if (!result.made) {
        reportError("generate", makerErrorMessageEnglish(*result.error));
        return EXIT_USAGE_OR_FILE;
    }
    PuzzleState state;
    PuzzleSession session(state);
    session.made(result.made->puzzle);
    if (auto error = session.save(output, read->writeOptions())) {
        reportWriteFailure(output, *error);
        return EXIT_USAGE_OR_FILE;
    }
    std::cout << "level: " << levelName(result.made->level) << "\nseed: " << options.seed << '\n';
    return EXIT_OK;
}

}  // namespace

const CliCommand GENERATE_COMMAND = {
    "generate", "OUT.tvr WIDTH HEIGHT [--level easy|medium|hard] [--seed N] [--fleet S,D,C,B,A] [--fewer-numbers] [--force]",
    "Makes a puzzle with one solution that this program's deductions find, at a chosen level.",
    "Writes a composed puzzle (creation mode, every line number, a few given cells) of WIDTH x HEIGHT\n"
    "(5 to 20) and prints 'level: L' and 'seed: N'; the same options and seed make the same file.\n"
    "  --level L            easy: the deduction passes alone solve it (the default); medium: it\n"
    "                       needs the one- and two-cell trials; hard: it needs the placement search\n"
    "  --seed N             the seed, 0 to 2^64 - 1 (without it one is chosen and printed)\n"
    "  --fleet S,D,C,B,A    the ship counts from submarines (1 cell) to carriers (5 cells), 0 to 15\n"
    "                       submarines and 0 to 7 of each other kind; without it the board's default\n"
    "  --fewer-numbers      take line numbers away too while the puzzle stays unique at its level\n"
    "                       (slow on large boards)\n"
    "  --force              replace OUT.tvr even when it is write-protected\n"
    "A fleet that does not fit, or a level no puzzle of the board reached within the maker's tries\n"
    "(hard on a small board), is refused with one line; nothing is written then.\n",
    runGenerate};
