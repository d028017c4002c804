// A small seeded random source, the same stream on every machine.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// splitmix64: integer arithmetic only, so a seed draws the same numbers
// wherever it runs.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int bound);  // 0 .. bound - 1
private:
    std::uint64_t state_;
};

// Puts the items in a random order drawn from `random` (Fisher-Yates, so
// the same stream gives the same order everywhere).
template <typename T>
void shuffle(std::vector<T>& items, SeededRandom& random)
{
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[std::size_t(random.below(int(i)))]);
}
