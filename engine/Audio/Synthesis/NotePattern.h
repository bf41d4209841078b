#pragma once

#include "engine/Core/Text/Json.h"

namespace Engine {

/// A few bars of one instrument, written as one word for each step: a note ("F#4", "Bb2"), a chord ("D4+F4"), "x" for a
/// drum's hit, "-" to hold the step before, or "." for a rest. A "|" may stand between bars, which must be equally
/// long.
class NotePattern {
public:
    struct Note {
        int step;
        int stepsHeld;
        float frequency; ///< 1 for a hit, which leaves the instrument's pitches as they are written.
    };

    const std::vector<Note>& Notes() const { return _notes; }
    int StepCount() const { return _stepCount; }

    void Read(const Json& from);
    Json Write() const { return _text; }

private:
    void AddStep(const std::string& word, SourceLine where);

    std::string _text;
    std::vector<Note> _notes;
    int _stepCount = 0;
};

}
