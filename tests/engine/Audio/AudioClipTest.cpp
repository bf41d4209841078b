/*
 * Renders sound recipes written in YAML to samples and measures them by peak and by zero crossings
 * instead of comparing whole waveforms. Recipes are written to the content folder and loaded from
 * there, so mistakes in them surface as errors from the same call that renders. The last test
 * applies the peak measure to the clips in the game's Audio folder.
 */
#include "engine/Audio/AudioClip.h"

#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

class AudioClipTest : public EngineTest {
protected:
    using Samples = std::vector<float>;

    Samples Render(std::string_view yaml) {
        // Each recipe gets a name of its own, so that none is loaded in place of an earlier one.
        const std::string name = fmt::format("Clip{}", ++_clipCount);
        WriteContent(name + ".yaml", yaml);
        return Content::Load<AudioClip>(name).GetScore()->Render();
    }

    // A view into the samples, valid while they live; both times must lie within the clip.
    static std::span<const float> Between(const Samples& samples, double from, double to) {
        return {samples.begin() + std::lround(from * Score::SampleRate),
                samples.begin() + std::lround(to * Score::SampleRate)};
    }

    static float Peak(std::span<const float> samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Counts rises through zero, one per period: 800 in half a second make 1600 Hz. A window may
    // gain or miss one, which is 10 Hz over 0.1 s, hence the wider tolerance for short windows.
    static double Frequency(std::span<const float> samples) {
        double rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises * Score::SampleRate / static_cast<double>(samples.size());
    }

private:
    int _clipCount = 0;
};

TEST_F(AudioClipTest, AToneFollowsItsSweepEnvelopeAndFilters) {
    for (const char* wave : {"Sine", "Triangle", "Square", "Saw"}) {
        SCOPED_TRACE(wave);
        const Samples samples = Render(fmt::format(R"(
            type: SoundEffect
            tones: [{{wave: {}, pitch: [400, 1600], glide: 0.5, volume: 0.5, delay: 0.25, length: 1, decay: 0.5}}])",
                                                   wave));
        EXPECT_EQ(Peak(Between(samples, 0, 0.25)), 0);
        // 0.5 s is half way through the glide, and 800 Hz is the geometric mean of 400 and 1600:
        // the pitch moves evenly in octaves.
        EXPECT_NEAR(Frequency(Between(samples, 0.45, 0.55)), 800, 15);
        EXPECT_NEAR(Frequency(Between(samples, 0.75, 1.25)), 1600, 3);
        EXPECT_NEAR(Peak(Between(samples, 0.75, 0.8)), 0.05f, 0.005f);
        EXPECT_GT(Between(samples, 0.2505, 0.251)[0], 0) << "it would cancel a sine that is laid over it";
    }

    const auto through = [&](std::string_view filter) {
        const auto yaml =
            fmt::format("{{type: SoundEffect, tones: [{{pitch: 1000, volume: 1, length: 0.2, {}}}]}}", filter);
        return Peak(Between(Render(yaml), 0.1, 0.2));
    };
    // Ten times above the cutoff, (100 / 1000) squared = 0.01 is left, a slope of second order; at
    // the cutoff itself the resonance is the gain.
    EXPECT_NEAR(through("lowPass: 100"), 0.01f, 0.002f);
    EXPECT_NEAR(through("highPass: 100"), 1, 0.01f);
    EXPECT_NEAR(through("lowPass: 1000, resonance: 3"), 3, 0.05f);
}

TEST_F(AudioClipTest, ATunePlaysItsNotesOnTimeAndRingsOnIntoItsOwnStart) {
    const Samples samples = Render(R"(
        type: Tune
        tempo: 60
        swing: 0.2
        tracks:
          lead:
            instrument: [{release: 0.2}]
            patterns: {a: ". A4 | - .", b: "Bb3 . | . C#5"}
            play: [a, b])");
    // Eight steps of 0.5 s make 4 s. Swing delays every second step by 0.2 * 0.5 = 0.1 s, so A4
    // begins at 0.6 and C#5 at 3.6; the release of C#5 runs over the end into the first 0.2 s.
    ASSERT_EQ(samples.size(), 4u * Score::SampleRate);
    EXPECT_NEAR(Frequency(Between(samples, 0.6, 1.6)), 440, 1.5);
    EXPECT_NEAR(Frequency(Between(samples, 2, 2.5)), 233, 2.5);
    EXPECT_NEAR(Frequency(Between(samples, 0, 0.15)), 554, 8);
    EXPECT_EQ(Peak(Between(samples, 0.2, 0.599)), 0);
}

TEST_F(AudioClipTest, AWrongRecipeSaysWhatIsWrong) {
    const auto tune = [](std::string_view pattern, std::string_view play = "a") {
        return fmt::format("type: Tune\ntracks:\n  beat: {{patterns: {{a: x x x x}}, play: [a]}}\n"
                           "  lead: {{patterns: {{a: \"{}\"}}, play: [{}]}}",
                           pattern, play);
    };
    const std::pair<std::string, std::string> cases[] = {
        {tune("C4 H4"), ":4: \"H4\" is no note"},
        {tune("C4+"), "\"\" is no note"},
        {tune("C4 . | C4"), "bar 2 is not 2 steps long"},
        {tune("C4 . ."), "3 steps of \"lead\""},
        {tune("C4", "b"), "\"b\", which is not among its patterns"},
        {"{type: SoundEffect, tones: [{pitch: 440}]}", "needs a length"},
        {"{type: SoundEffect, tones: [{pitch: [440, 0], length: 1}]}", "above 0"},
        {"{type: SoundEffect, tones: [{length: 1, release: -2}]}", "negative"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { Render(yaml); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
}

TEST_F(AudioClipTest, EverySoundOfTheGameIsAudibleAndNeitherClipsNorClicksAtItsEnds) {
    MountGameContent();
    int clipCount = 0;
    for (const std::string& path : Content::List("Audio")) {
        const auto* clip = dynamic_cast<const AudioClip*>(&Content::LoadAny(path));
        // The folder holds other assets as well, such as the mixer.
        if (!clip) continue;
        SCOPED_TRACE(path);
        const Samples samples = clip->GetScore()->Render();
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.9f);
        EXPECT_NEAR(samples.front(), samples.back(), 0.02f);
        ++clipCount;
    }
    // Without this the test would pass on a folder that has no clips.
    EXPECT_GT(clipCount, 0);
}

}

}
