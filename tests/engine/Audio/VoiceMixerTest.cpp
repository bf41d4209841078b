/*
 * Feeds voices to a mixer and compares the frames it mixes with the clip rendered in one piece. A
 * short clip is rendered apart from the call that presents it, so the tests wait and present again
 * before they mix, while the long clip has to sound without waiting. Tests that change the shared
 * score render the reference samples again, and do both before the mixer is given the score.
 */
#include "engine/Audio/Output/VoiceMixer.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

// The factor between the mixer's floats, where 1 is full scale, and the clip's 16-bit samples.
constexpr float FullScale = 32'767;

class VoiceMixerTest : public testing::Test {
protected:
    VoiceMixerTest() {
        score->tones.push_back({.pitch = {{440}}, .volume = 0.5f, .length = 0.05f, .release = 0.01f});
        score->duration = 0.1f;
        pcm = score->RenderPcm();
    }

    /// Presents the voice until its samples are there, so that it sounds from this call on.
    void Present(std::vector<Voice> voices) {
        mixer.Present(voices);
        mixer.AwaitRendering();
        mixer.Present(voices);
    }

    /// The left side of the next `count` frames, in samples of the clip.
    std::vector<float> Mix(size_t count, std::vector<float>* right = nullptr) {
        std::vector<float> frames(count * VoiceMixer::Channels);
        mixer.Mix(frames);
        std::vector<float> left;
        for (size_t i = 0; i < frames.size(); i += VoiceMixer::Channels) {
            left.push_back(frames[i] * FullScale);
            if (right) right->push_back(frames[i + 1] * FullScale);
        }
        return left;
    }

    Voice VoiceOf(uint64_t id) const { return {.id = id, .score = score}; }

    std::shared_ptr<Score> score = std::make_shared<Score>();
    std::vector<int16_t> pcm;
    VoiceMixer mixer;
};

// Compares element by element and so also requires equal lengths; 0.02 of a 16-bit step leaves
// room for float rounding.
testing::Matcher<std::vector<float>> SamplesNear(const std::vector<float>& expected) {
    std::vector<testing::Matcher<float>> each;
    for (const float sample : expected) each.push_back(testing::FloatNear(sample, 0.02f));
    return testing::ElementsAreArray(each);
}

TEST_F(VoiceMixerTest, AVoicePlaysItsSamplesOnBothSidesAtItsGainAndThenFallsSilent) {
    Voice voice = VoiceOf(1);
    voice.gain = 0.5f;
    Present({voice});
    std::vector<float> right;
    const std::vector<float> left = Mix(pcm.size() + 10, &right);

    std::vector<float> expected;
    for (const int16_t sample : pcm) expected.push_back(sample * 0.5f);
    expected.resize(pcm.size() + 10, 0);
    EXPECT_THAT(left, SamplesNear(expected));
    EXPECT_EQ(left, right);
}

TEST_F(VoiceMixerTest, PitchLoopsPausesAndLateStartsFollowTheVoice) {
    struct Case {
        const char* name;
        float pitch;
        bool isLooping;
        double position;
        size_t firstSample;
        size_t step;
    };
    // The last position lies past the end of the 0.1 s clip, and still sample 0 is expected first;
    // with 0.3 s in the next test the voice joins midway instead.
    const Case cases[] = {
        {"an octave up takes every other sample", 2, false, 0, 0, 2},
        {"a loop goes on from its start", 1, true, 0, 0, 1},
        {"a voice that waited a little for its samples starts from the start", 1, false, 0.2, 0, 1},
    };
    for (const Case& test : cases) {
        // The cases share the id 1, so each needs a mixer that hasn't met the voice before.
        VoiceMixer fresh;
        Voice voice = VoiceOf(1);
        voice.pitch = test.pitch;
        voice.isLooping = test.isLooping;
        voice.position = test.position;
        fresh.Present(std::vector{voice});
        fresh.AwaitRendering();
        fresh.Present(std::vector{voice});
        std::vector<float> frames(2 * pcm.size() * VoiceMixer::Channels);
        fresh.Mix(frames);
        for (size_t frame = 0; frame < 2 * pcm.size(); ++frame) {
            // At pitch 2, frame 10 takes sample 20. Past the end a loop wraps by the modulo and
            // any other voice is silent.
            const size_t source = test.firstSample + frame * test.step;
            const float expected = source < pcm.size() ? pcm[source] : test.isLooping ? pcm[source % pcm.size()] : 0.0f;
            ASSERT_NEAR(frames[frame * VoiceMixer::Channels] * FullScale, expected, 0.02f)
                << test.name << ", at " << frame;
        }
    }
}

TEST_F(VoiceMixerTest, ALongLateVoiceStartsWhereTheEngineHasItAndAPausedOneHolds) {
    Voice voice = VoiceOf(1);
    voice.position = 0.3;
    score->tones[0].length = 0.45f;
    score->duration = 0.5f;
    pcm = score->RenderPcm();
    Present({voice});
    const size_t at = static_cast<size_t>(0.3 * Score::SampleRate);
    EXPECT_THAT(Mix(3), SamplesNear({static_cast<float>(pcm[at]), static_cast<float>(pcm[at + 1]),
                                     static_cast<float>(pcm[at + 2])}));

    voice.isPaused = true;
    mixer.Present(std::vector{voice});
    EXPECT_THAT(Mix(3), SamplesNear({0, 0, 0}));
    voice.isPaused = false;
    mixer.Present(std::vector{voice});
    // Three frames were mixed during the pause, yet the next sample is the fourth: a paused voice
    // consumes nothing.
    EXPECT_THAT(Mix(1), SamplesNear({static_cast<float>(pcm[at + 3])}));
}

TEST_F(VoiceMixerTest, AVoiceThatTheEngineLetGoStopsUnlessItHadEndedThere) {
    Voice stopped = VoiceOf(1);
    Voice ended = VoiceOf(2);
    Present({stopped, ended});
    Mix(10);

    // The engine's clock is ahead of the device's: the voice that ended there still plays what is left.
    ended.hasEnded = true;
    // Leaving out the first voice stops it. The second is reported once as ended, after which it
    // may be missing from the list and still plays.
    mixer.Present(std::vector{ended});
    mixer.Present({});
    std::vector<float> expected(pcm.begin() + 10, pcm.begin() + 20);
    EXPECT_THAT(Mix(10), SamplesNear(expected));
}

TEST_F(VoiceMixerTest, ALongClipIsMadeAsItPlaysAndSoundsAsIfItWereWhole) {
    score->duration = 6;
    // Starts 0.01 s before the end and lasts longer than that, so a loop has to carry it over the
    // seam.
    score->tones.push_back({.pitch = {{300}}, .volume = 0.5f, .delay = 5.99f, .length = 0.03f, .release = 0.01f});
    pcm = score->RenderPcm();
    Voice looping = VoiceOf(1);
    looping.isLooping = true;
    mixer.Present(std::vector{looping});
    const std::vector<float> mixed = Mix(pcm.size() + 2000);
    // A sample made in pieces may round the other way, which is one step; the remaining 0.02 is
    // for the floats.
    for (size_t i = 0; i < mixed.size(); ++i)
        ASSERT_NEAR(mixed[i], pcm[i % pcm.size()], 1.02f) << "at " << i << ", without waiting for it to be made";

    VoiceMixer fresh;
    Voice late = VoiceOf(2);
    // From 5.98 s on, 0.04 s of frames cover the last 0.02 s of the clip and as much silence: a
    // voice that doesn't loop ends with the clip, even if a tone would go on.
    late.position = 5.98;
    fresh.Present(std::vector{late});
    std::vector<float> frames(0.04 * Score::SampleRate * VoiceMixer::Channels);
    fresh.Mix(frames);
    const auto at = static_cast<size_t>(late.position * Score::SampleRate);
    for (size_t frame = 0; frame < frames.size() / VoiceMixer::Channels; ++frame) {
        const float expected = at + frame < pcm.size() ? pcm[at + frame] : 0.0f;
        ASSERT_NEAR(frames[frame * VoiceMixer::Channels] * FullScale, expected, 1.02f) << "at " << frame;
    }
}

TEST_F(VoiceMixerTest, WhatIsTooLoudIsClippedAtFullScale) {
    score->tones[0].volume = 1;
    pcm = score->RenderPcm();
    std::vector<Voice> voices;
    for (uint64_t id = 1; id <= 4; ++id) voices.push_back(VoiceOf(id));
    Present(voices);
    const std::vector<float> mixed = Mix(pcm.size());
    EXPECT_THAT(mixed, testing::Each(testing::AllOf(testing::Le(FullScale), testing::Ge(-FullScale))));
    // Without this the bounds above would also hold if the four voices together were not loud
    // enough to be clipped.
    EXPECT_THAT(mixed, testing::Contains(testing::FloatEq(FullScale)));
}

}

}
