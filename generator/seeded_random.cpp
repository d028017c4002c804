// The seeded random source's splitmix64 steps.
#include "generator/seeded_random.h"

std::uint64_t SeededRandom::next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The bound must be above 0, because the remainder divides by it; shuffle passes 2 or more.
int SeededRandom::below(int bound) { return int(next() % std::uint64_t(bound)); }
