#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Engine {

enum class EWave { Sine, Triangle, Square, Saw, Noise };
ENGINE_ENUM(EWave, Sine, Triangle, Square, Saw, Noise);

/// A frequency, or a list of them to slide through at an even musical pace.
struct Sweep {
    std::vector<float> points;

    /// `progress` goes from 0 to 1. There must be a point.
    float At(float progress) const;
    void Read(const Json& from);
    Json Write() const { return WriteValue(points); }
    bool operator==(const Sweep&) const = default;
};

/// A regular swing of pitch or volume.
struct Wobble {
    static void Describe(TypeBuilder<Wobble>& type);

    float depth = 0;
    float rate = 6; ///< In hertz.

    bool operator==(const Wobble&) const = default;
};

/// One oscillator with its envelope and filters: what every sound is layered from. Times are in seconds.
struct Tone {
    static void Describe(TypeBuilder<Tone>& type);

    /// Until it is silent, not counting the delay.
    float Duration() const { return length + release; }
    /// Throws `DataError` for values that make no sound.
    void Check() const;

    EWave wave = EWave::Sine;
    Sweep pitch{{1}}; ///< In hertz; in an instrument that plays notes, as a multiple of the note's.
    float volume = 0.3f;

    float delay = 0;
    float attack = 0.004f;
    float length = 0; ///< From the start of the attack to that of the release. In an instrument, 0 is the note's.
    float decay = 0;  ///< The time in which it fades to a tenth; with 0 it does not.
    float release = 0.03f;
    float glide = 0; ///< The time that its sweeps take; with 0, its length.

    Sweep lowPass;
    Sweep highPass;
    float resonance = 0.7f; ///< Above this the filters ring.
    Wobble vibrato;         ///< Its depth is in semitones.
    Wobble tremolo;         ///< Its depth is the share of the volume that comes and goes.

    bool operator==(const Tone&) const = default;
};

}
