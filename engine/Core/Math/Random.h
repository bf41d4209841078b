#pragma once

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Engine {

/// Random numbers that are the same for the same seed everywhere, which the standard distributions do not promise.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _state(seed) {}

    /// The one that the whole game draws from, seeded at start-up.
    static Random& Shared();

    uint64_t NextBits();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when there is nothing in between.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A position in a list of `count` items. Throws `std::out_of_range` for an empty one.
    size_t Index(size_t count);

    /// One of the items, of which there must be at least one.
    template <std::ranges::random_access_range Items> auto& Pick(Items& items) {
        return std::ranges::begin(items)[Index(std::ranges::size(items))];
    }

    template <std::ranges::random_access_range Items> void Shuffle(Items& items) {
        const auto first = std::ranges::begin(items);
        for (size_t count = std::ranges::size(items); count > 1; --count)
            std::ranges::iter_swap(first + (count - 1), first + Index(count));
    }

private:
    uint64_t _state;
};

}
