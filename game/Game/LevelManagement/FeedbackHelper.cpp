/*
 * Plays the sounds and vibrations that go with game moments. The public methods choose from the
 * configured fields and pass them to the private Play overloads and PlayAtRandom, which check for
 * the audio or haptics service and for an empty setting, so callers need no checks of their own.
 */
#include "game/Game/LevelManagement/FeedbackHelper.h"

#include "framework/Audio/AudioManager.h"
#include "platform/Services.h"

namespace Ostrand::Game {

using namespace Engine;
using Velmor::Audio::AudioManager;
using Velmor::Audio::Sfx;

ENGINE_TYPE(FeedbackHelper, Component);

// Ties each field to a name in the engine's type description. A new sound or haptic needs its own
// entry here, and renaming a string breaks the match with data stored under the old name.
void FeedbackHelper::Describe(TypeBuilder<FeedbackHelper>& type) {
    type.Field("successHaptic", &FeedbackHelper::successHaptic)
        .Field("loseHaptic", &FeedbackHelper::loseHaptic)
        .Field("tankBulletCreateHaptic", &FeedbackHelper::tankBulletCreateHaptic)
        .Field("tankBulletDestroyHaptic", &FeedbackHelper::tankBulletDestroyHaptic)
        .Field("startLevelFeedbackSfx", &FeedbackHelper::startLevelFeedbackSfx)
        .Field("winFeedbackGoBigSfx", &FeedbackHelper::winFeedbackGoBigSfx)
        .Field("winFeedbackPurrSfx", &FeedbackHelper::winFeedbackPurrSfx)
        .Field("winFeedbackYaySfx", &FeedbackHelper::winFeedbackYaySfx)
        .Field("loseFeedbackMeowBadSfx", &FeedbackHelper::loseFeedbackMeowBadSfx)
        .Field("loseFeedbackNaySfx", &FeedbackHelper::loseFeedbackNaySfx)
        .Field("electricShockFeedbackSfx", &FeedbackHelper::electricShockFeedbackSfx)
        .Field("objectDropFeedbackSfx", &FeedbackHelper::objectDropFeedbackSfx)
        .Field("tankBulletCreateSfx", &FeedbackHelper::tankBulletCreateSfx)
        .Field("tankBulletDestroySfx", &FeedbackHelper::tankBulletDestroySfx);
}

void FeedbackHelper::PlayStartFeedback() {
    Play(startLevelFeedbackSfx);
}

// The three sounds are requested together, not one after another; none waits for the one before.
void FeedbackHelper::PlayWinFeedback() {
    Play(winFeedbackPurrSfx);
    Play(winFeedbackYaySfx);
    Play(winFeedbackGoBigSfx);
    Play(successHaptic);
}

void FeedbackHelper::PlayLoseFeedback() {
    Play(loseFeedbackNaySfx);
    Play(loseFeedbackMeowBadSfx);
    Play(loseHaptic);
}

void FeedbackHelper::PlayElectricFeedback() {
    PlayAtRandom(electricShockFeedbackSfx);
}

void FeedbackHelper::PlayObjectDropFeedback() {
    PlayAtRandom(objectDropFeedbackSfx);
}

// Built on the variant without haptic, so both share the same choice of sounds and differ only in
// the vibration.
void FeedbackHelper::PlayTankBulletCreate() {
    PlayTankBulletCreateNoHaptic();
    Play(tankBulletCreateHaptic);
}

void FeedbackHelper::PlayTankBulletCreateNoHaptic() {
    PlayAtRandom(tankBulletCreateSfx);
}

void FeedbackHelper::PlayTankBulletDestroy() {
    PlayTankBulletDestroyNoHaptic();
    Play(tankBulletDestroyHaptic);
}

// One fixed sound, where the creation of a bullet picks from several.
void FeedbackHelper::PlayTankBulletDestroyNoHaptic() {
    Play(tankBulletDestroySfx);
}

// An unset sound or a missing audio manager makes this a silent no-op.
void FeedbackHelper::Play(const Sfx& sfx) {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && sfx.IsValid()) audio->PlaySfx(sfx);
}

// An empty list is stopped here, since there would be nothing to pick from.
void FeedbackHelper::PlayAtRandom(const std::vector<Sfx>& choices) {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && !choices.empty())
        audio->PlaySfxAtRandom(choices);
}

// A haptic may be left unset; the test has to come before it is dereferenced. Platforms without a
// haptics service are passed over quietly.
void FeedbackHelper::Play(const Haptic& haptic) {
    if (!haptic) return;
    if (const auto haptics = Platform::Services::Find<Platform::IHaptics>()) haptics->Play(*haptic);
}

}
