#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/Synthesis/NotePattern.h"

namespace Engine {

/// One instrument of a tune, and what it plays.
struct TuneTrack {
    static void Describe(TypeBuilder<TuneTrack>& type);

    std::vector<Tone> instrument;
    OrderedMap<std::string, NotePattern> patterns;
    std::vector<std::string> play; ///< Names of patterns. A track that is shorter than the tune repeats.
};

/// Music that loops without a seam. It is as long as its longest track.
class Tune final : public AudioClip {
public:
    static void Describe(TypeBuilder<Tune>& type);

private:
    Score Compose() const override;
    void AddTrack(Score& score, const TuneTrack& track, int stepCount) const;
    void AddNote(Score& score, const std::vector<Tone>& instrument, const NotePattern::Note& note, int firstStep) const;
    float StepSeconds() const { return 60 / tempo / static_cast<float>(stepsPerBeat); }

    float tempo = 120; ///< Beats a minute.
    int stepsPerBeat = 2;
    float swing = 0; ///< The share of a step by which every second one is late.
    OrderedMap<std::string, TuneTrack> tracks;
};

}
