/*
 * Turns a written pattern into notes, each with its first step, the steps it is held and a
 * frequency. `Read` splits the text into bars and words, and `AddStep` takes each word as one
 * step, so `_stepCount` is both the place of the next note and the measure of the bars.
 */
#include "engine/Audio/Synthesis/NotePattern.h"

#include "engine/Core/Text/Text.h"

namespace Engine {

namespace {

/// Each letter stands at its number of semitones above C.
constexpr std::string_view NoteLetters = "C D EF G A B";
constexpr float ConcertPitch = 440;
constexpr int ConcertPitchSemitone = 4 * 12 + 9;

float FrequencyOfNote(std::string_view name, SourceLine where) {
    if (name == "x") return 1;
    const std::string_view accidental = name.size() == 3 ? name.substr(1, 1) : "";
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    const bool isWellFormed = name.size() == (shift ? 3 : 2) && NoteLetters.find(name[0]) != name.npos &&
                              name.back() >= '0' && name.back() <= '9';
    if (!isWellFormed) throw DataError(fmt::format("\"{}\" is no note; write one like C4, F#3 or Bb2", name), where);

    // C4 is 4 * 12 + 0 = 48, which is 9 below A4 at 57, so it gets 440 * 2^(-9/12), about 261.6
    // Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(NoteLetters.find(name[0])) + shift;
    return ConcertPitch * std::exp2(static_cast<float>(semitone - ConcertPitchSemitone) / 12);
}

}

void NotePattern::Read(const Json& from) {
    *this = {};
    _text = from.AsString();
    int barCount = 0;
    int barLength = 0;
    for (const std::string& bar : Text::Split(Text::Replace(_text, "\n", " "), '|')) {
        for (const std::string& word : Text::Split(bar, ' '))
            if (!word.empty()) AddStep(word, from.where);
        if (++barCount == 1) barLength = _stepCount;
        // The count runs on over the bars: with 4 steps in the first, the third must end at 12.
        if (_stepCount != barCount * barLength)
            throw DataError(fmt::format("bar {} is not {} steps long, as the first is", barCount, barLength),
                            from.where);
    }
}

void NotePattern::AddStep(const std::string& word, SourceLine where) {
    if (word == "-") {
        // Only notes that reach up to this step grow, so a chord is held whole and a "-" after a
        // rest holds nothing.
        for (Note& note : _notes)
            if (note.step + note.stepsHeld == _stepCount) ++note.stepsHeld;
    } else if (word != ".") {
        for (const std::string& name : Text::Split(word, '+'))
            _notes.push_back({_stepCount, 1, FrequencyOfNote(name, where)});
    }
    ++_stepCount;
}

}
