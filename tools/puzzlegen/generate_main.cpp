// tavrolin-generate: writes a seeded puzzle with a hidden random fleet.
#include <cstdlib>
#include <iostream>
#include <string>

#include "model/puzzle_file.h"
#include "tests/oracle/seeded_puzzles.h"

namespace {

// Turns the command line into a saved puzzle: the arguments are checked, the generator builds the
// puzzle from the seed, and the result is written out. Exit code 1 means that the fleet did not
// fit, 2 bad arguments or a failed write.
constexpr const char* USAGE =
    "usage: tavrolin-generate OUT.tvr WIDTH HEIGHT SEED [UNCLUED_LINES [GIVEN_CELLS]]\n"
    "Hides the default fleet of the board size at random (the same seed gives the same puzzle),\n"
    "writes every line's number, then removes UNCLUED_LINES of them and gives GIVEN_CELLS cells.\n";

// Accepts the text only if strtoll used all of it: "12x" stops at the x and an empty string has no
// digits, so both fail, as do negatives.
bool parseNumber(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The zeros serve as defaults for the two optional arguments.
    long long numbers[5] = {0, 0, 0, 0, 0};
    bool ok = argc >= 5 && argc <= 7;
    // argv[2] lands in numbers[0]; at most seven arguments fill exactly five places.
    for (int i = 2; ok && i < argc; ++i) ok = parseNumber(argv[i], numbers[i - 2]);
    if (!ok || numbers[0] < MIN_BOARD_SIZE || numbers[0] > MAX_BOARD_SIZE || numbers[1] < MIN_BOARD_SIZE ||
        numbers[1] > MAX_BOARD_SIZE) {
        std::cerr << USAGE;
        return 2;
    }
    const auto generated = generatePuzzle(withDefaultFleet(int(numbers[0]), int(numbers[1]), std::uint64_t(numbers[2]),
                                                           int(numbers[3]), int(numbers[4])));
    if (!generated) {
        std::cerr << "tavrolin-generate: the fleet does not fit on the board\n";
        return 1;
    }
    if (auto error = savePuzzleFile(generated->puzzle, argv[1])) {
        std::cerr << "tavrolin-generate: " << argv[1] << ": " << error->reason << '\n';
        return 2;
    }
    return 0;
}
