/*
 * Slides between frequencies, reads them from content, and describes and validates the tones that
 * use them. Reading lets in no empty list and no frequency of 0 or below, as the slide divides by
 * its points.
 */
#include "engine/Audio/Synthesis/Tone.h"

namespace Engine {

float Sweep::At(float progress) const {
    const float place = Math::Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    // Progress 1 lands on the last point, which has none after it to slide to. A lone point also
    // returns here, whatever the progress.
    if (index + 1 == points.size()) return points.back();
    // Equal progress multiplies by equal factors: from 100 to 400, halfway gives 100 * 4^0.5 =
    // 200, not 250.
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

void Sweep::Read(const Json& from) {
    points = {0};
    if (from.IsList())
        ReadValue(points, from);
    else
        ReadValue(points[0], from);
    // Emptiness is tested first, because the minimum of an empty range is undefined.
    if (points.empty() || std::ranges::min(points) <= 0)
        throw DataError("a frequency is a number above 0, or a list of them", from.where);
}

void Wobble::Describe(TypeBuilder<Wobble>& type) {
    type.Field("depth", &Wobble::depth).Field("rate", &Wobble::rate);
}

void Tone::Describe(TypeBuilder<Tone>& type) {
    type.Field("wave", &Tone::wave)
        .Field("pitch", &Tone::pitch)
        .Field("volume", &Tone::volume)
        .Field("delay", &Tone::delay)
        .Field("attack", &Tone::attack)
        .Field("length", &Tone::length)
        .Field("decay", &Tone::decay)
        .Field("release", &Tone::release)
        .Field("glide", &Tone::glide)
        .Field("lowPass", &Tone::lowPass)
        .Field("highPass", &Tone::highPass)
        .Field("resonance", &Tone::resonance)
        .Field("vibrato", &Tone::vibrato)
        .Field("tremolo", &Tone::tremolo);
}

void Tone::Check() const {
    if (std::min({delay, attack, length, decay, release, glide}) < 0) throw DataError("a tone has no negative times");
    if (resonance <= 0) throw DataError("a tone's resonance must be above 0");
}

}
