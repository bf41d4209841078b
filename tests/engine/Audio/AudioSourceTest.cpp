/*
 * Plays a clip of one second through a source and checks its course, pauses, overlaps and level.
 * Where a test calls Listen, an output that records the presented voices stands in for a device;
 * the timing test does without and reads the source's own state. A frame is 1/60 s, so the
 * expected positions follow from frame counts.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/App/Application.h"
#include "engine/Audio/Audio.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

class AudioSourceTest : public EngineTest {
protected:
    struct Recorder final : AudioOutput {
        explicit Recorder(std::vector<Voice>& into) : heard(into) {}
        void Present(std::span<const Voice> voices) override { heard.assign(voices.begin(), voices.end()); }

        std::vector<Voice>& heard;
    };

    AudioSourceTest() {
        MountGameContent();
        WriteContent("Second.yaml", "{type: SoundEffect, tones: [{pitch: 440, length: 1, release: 0}]}");
        source = Spawn("AudioSource: {clip: Second, group: Audio/Groups/SFX}").GetComponent<AudioSource>();
    }

    void Listen() { Audio::SetOutput(std::make_unique<Recorder>(heard)); }

    Ref<AudioSource> source;
    std::vector<Voice> heard;
};

TEST_F(AudioSourceTest, WithoutADeviceAClipRunsItsCourseInRealTimeAtItsPitch) {
    Time::SetScale(0);
    source->SetPitch(2);
    source->Play();
    StepFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    // 75 frames at double pitch are 2.5 s of clip, which is 0.5 s into the third round; the
    // remaining half then takes 15 frames.
    StepFrames(75);
    EXPECT_NEAR(source->PlayedSeconds(), 0.5f, 1e-3f);
    source->SetLooping(false);
    StepFrames(16);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, EveryKindOfPauseHoldsTheSoundWhereItIs) {
    Listen();
    source->Play();
    StepFrames(30);
    source->Pause();
    StepSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(heard.at(0).isPaused);

    source->Resume();
    Audio::SetPaused(true);
    StepSeconds(2);
    // A pause of all audio leaves the source playing in name, unlike its own Pause, though the
    // voice is held either way.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(heard.at(0).isPaused);

    Audio::SetPaused(false);
    StepFrames(6);
    EXPECT_NEAR(source->PlayedSeconds(), 0.6f, 1e-3f);
    EXPECT_FALSE(heard.at(0).isPaused);
    Application::OnPause(true);
    // No step in between: the pause reaches the output at once.
    EXPECT_TRUE(heard.at(0).isPaused);
}

TEST_F(AudioSourceTest, PlayStartsOverWhileOneShotsPileUpAndEndByThemselves) {
    Listen();
    source->SetLooping(true);
    source->Play();
    source->PlayOneShot(*source->Clip());
    StepFrames(30);
    const uint64_t first = heard.at(0).id;
    source->Play();
    StepFrames();
    ASSERT_EQ(heard.size(), 2u);
    // The one-shot is untouched and now comes first, as the restarted loop is a new voice with a
    // new id.
    EXPECT_FALSE(heard[0].isLooping);
    EXPECT_NE(heard[1].id, first);

    StepFrames(40);
    ASSERT_EQ(heard.size(), 1u);
    source->GetEntity().SetActive(false);
    source->Play();
    StepFrames();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioSourceTest, TheLevelIsTheProductOfSourceGroupsAndGlobalVolume) {
    Listen();
    AudioMixer& mixer = Content::Load<AudioMixer>("Audio/Mixer");
    EXPECT_EQ(mixer.FindGroup("SFX"), source->Group());
    EXPECT_FALSE(mixer.SetParameter("voiceVolume", 0));
    EXPECT_TRUE(mixer.SetParameter("sfxVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetParameter("musicVolume", -80));
    EXPECT_TRUE(mixer.SetParameter("masterVolume", -20));
    EXPECT_EQ(mixer.Parameter("masterVolume"), -20);
    Audio::SetVolume(0.5f);
    source->SetVolume(0.8f);
    source->Play();
    StepFrames();
    // -6.0206 dB is 0.5 and -20 dB is 0.1, so the product is 0.5 * 0.1 * 0.5 * 0.8 = 0.02; the
    // music group has no part in it.
    EXPECT_NEAR(heard.at(0).gain, 0.02f, 1e-5f);

    mixer.SetParameter("masterVolume", -80);
    StepFrames();
    // -80 dB counts as silence and gives exactly 0, not the factor 0.0001 of the decibel formula.
    EXPECT_EQ(heard.at(0).gain, 0);
}

}

}
