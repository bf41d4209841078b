#pragma once

#include <array>
#include <cstdint>

namespace Velmor::LevelManagement {

/// Knuth's subtractive random numbers. Saves depend on the order of levels that it gives, so it must never change.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int32_t seed);

    /// From 0 to just under the largest 32-bit integer.
    int32_t Next();

private:
    std::array<int32_t, 56> _table{}; ///< The first is not used.
    int _next = 0;
    int _lagged = 21;
};

}
