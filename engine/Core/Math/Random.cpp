/*
 * Derives every draw from one 64-bit state that `NextBits` advances, so the order of calls decides
 * which numbers a seed gives.
 */
#include "engine/Core/Math/Random.h"

#include "engine/Core/Objects/Global.h"

namespace Engine {

namespace {

Global<Random> sharedRandom;

}

Random& Random::Shared() {
    return *sharedRandom;
}

uint64_t Random::NextBits() {
    // SplitMix64: even neighbouring seeds, such as ids, give unrelated numbers from the first draw on.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, because the distance between two ints may not fit an int.
    return static_cast<int>(min + static_cast<int64_t>(Index(int64_t{max} - min)));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

size_t Random::Index(size_t count) {
    if (count == 0) throw std::out_of_range("There is nothing to pick from.");
    return NextBits() % count;
}

}
