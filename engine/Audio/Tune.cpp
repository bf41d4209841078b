/*
 * Turns a tune's tracks into one flat score of timed tones. The longest track sets the number of
 * steps, and shorter ones repeat until they fill it. Each note adds a copy of every tone of its
 * instrument, with pitch, delay and, where it is left at 0, length worked out from the note.
 */
#include "engine/Audio/Tune.h"

namespace Engine {

namespace {

/// The share of its last step that a note leaves silent, so that the next one is heard to start.
constexpr float GapAfterNote = 0.25f;

const NotePattern& PatternOf(const TuneTrack& track, const std::string& name) {
    const NotePattern* pattern = track.patterns.Find(name);
    if (!pattern) throw DataError(fmt::format("a track plays \"{}\", which is not among its patterns", name));
    return *pattern;
}

int StepCountOf(const TuneTrack& track) {
    int count = 0;
    for (const std::string& name : track.play) count += PatternOf(track, name).StepCount();
    return count;
}

}

void TuneTrack::Describe(TypeBuilder<TuneTrack>& type) {
    type.Field("instrument", &TuneTrack::instrument)
        .Field("patterns", &TuneTrack::patterns)
        .Field("play", &TuneTrack::play);
}

ENGINE_TYPE(Tune, AudioClip);

void Tune::Describe(TypeBuilder<Tune>& type) {
    type.Field("tempo", &Tune::tempo)
        .Field("stepsPerBeat", &Tune::stepsPerBeat)
        .Field("swing", &Tune::swing)
        .Field("tracks", &Tune::tracks);
}

Score Tune::Compose() const {
    if (tempo <= 0 || stepsPerBeat <= 0 || tracks.empty())
        throw DataError("a tune needs tracks, and a tempo and stepsPerBeat above 0");
    int stepCount = 0;
    for (const auto& [trackName, track] : tracks) stepCount = std::max(stepCount, StepCountOf(track));

    Score score{.echoes = echoes, .duration = static_cast<float>(stepCount) * StepSeconds()};
    for (const auto& [trackName, track] : tracks) {
        const int own = StepCountOf(track);
        // The test for 0 comes first: it keeps the remainder from dividing by zero, and AddTrack
        // from looping forever on a track that never advances. In a tune of 32 steps, a track of
        // 16 plays twice and one of 12 is refused.
        if (own == 0 || stepCount % own != 0)
            throw DataError(
                fmt::format("the {} steps of \"{}\" do not go into the tune's {}", own, trackName, stepCount));
        AddTrack(score, track, stepCount);
    }
    return score;
}

void Tune::AddTrack(Score& score, const TuneTrack& track, int stepCount) const {
    for (const Tone& tone : track.instrument) tone.Check();
    // The limit is tested only after a whole play list. As its steps divide stepCount, the last
    // round ends exactly there.
    for (int step = 0; step < stepCount;) {
        for (const std::string& patternName : track.play) {
            const NotePattern& pattern = PatternOf(track, patternName);
            for (const NotePattern::Note& note : pattern.Notes()) AddNote(score, track.instrument, note, step);
            step += pattern.StepCount();
        }
    }
}

void Tune::AddNote(Score& score, const std::vector<Tone>& instrument, const NotePattern::Note& note,
                   int firstStep) const {
    const int step = firstStep + note.step;
    for (Tone tone : instrument) {
        for (float& pitch : tone.pitch.points) pitch *= note.frequency;
        // Parity counts from the tune's start, not the pattern's. At tempo 120 with 2 steps a
        // beat, a step is 0.25 s; with swing 0.2, step 3 sounds at 3.2 * 0.25 = 0.8 s, plus the
        // tone's own delay.
        tone.delay += (static_cast<float>(step) + (step % 2 ? swing : 0)) * StepSeconds();
        if (tone.length == 0) tone.length = (static_cast<float>(note.stepsHeld) - GapAfterNote) * StepSeconds();
        score.tones.push_back(std::move(tone));
    }
}

}
