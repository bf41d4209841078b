/*
 * Turns a seed into a repeatable sequence of integers. The constructor fills a table of 55 values
 * and mixes it in four rounds. Each call of Next() then subtracts the entry 21 places further on
 * from the current one and writes the result back, so every call changes what later calls give.
 */
#include "framework/LevelManagement/SubtractiveGenerator.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Velmor::LevelManagement {

namespace {

constexpr int32_t Modulus = std::numeric_limits<int32_t>::max();
constexpr int32_t GoldenSeed = 161803398;

/// A large seed overflows the subtraction, which then has to wrap.
int32_t Difference(int32_t a, int32_t b) {
    const auto difference = static_cast<int32_t>(int64_t{a} - b);
    return difference < 0 ? difference + Modulus : difference;
}

}

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The smallest 32-bit integer has no positive counterpart, so std::abs would overflow on it;
    // Modulus is used instead. A seed and its negative fill the same table.
    int32_t previous = _table[55] = GoldenSeed - (seed < -Modulus ? Modulus : std::abs(seed));
    int32_t current = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each place from 1 to
        // 54 once. Place 55 was set above.
        _table[21 * i % 55] = current;
        previous = std::exchange(current, Difference(previous, current));
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= 55; ++i) _table[i] = Difference(_table[i], _table[1 + (i + 30) % 55]);
}

int32_t SubtractiveGenerator::Next() {
    _next = _next % 55 + 1;
    _lagged = _lagged % 55 + 1;
    const int32_t difference = Difference(_table[_next], _table[_lagged]);
    return _table[_next] = difference == Modulus ? difference - 1 : difference;
}

}
