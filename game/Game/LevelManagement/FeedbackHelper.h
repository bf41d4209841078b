/*
 * Declares a scene component that holds the level loop's sound effects and optional haptic presets
 * as described fields. Callers name a moment, such as a win or a bullet's creation, through a
 * method without arguments, and so stay free of the choice of sound or shake.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Audio/AudioDefinitions.h"
#include "platform/IHaptics.h"

namespace Ostrand::Game {

/// The sounds and shakes of the level loop: a start, a win, a loss, and what hazards ask for.
class FeedbackHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FeedbackHelper>& type);

    void PlayStartFeedback();
    void PlayWinFeedback();
    void PlayLoseFeedback();
    void PlayElectricFeedback();
    void PlayObjectDropFeedback();
    void PlayTankBulletCreate();
    void PlayTankBulletCreateNoHaptic();
    void PlayTankBulletDestroy();
    void PlayTankBulletDestroyNoHaptic();

private:
    using Haptic = std::optional<Platform::EHapticPreset>;

    static void Play(const Velmor::Audio::Sfx& sfx);
    static void PlayAtRandom(const std::vector<Velmor::Audio::Sfx>& choices);
    static void Play(const Haptic& haptic);

    // The haptics are optionals, so a moment can be left without a shake; the private overload for
    // haptics takes the optional itself.
    Haptic successHaptic;
    Haptic loseHaptic;
    Haptic tankBulletCreateHaptic;
    Haptic tankBulletDestroyHaptic;
    Velmor::Audio::Sfx startLevelFeedbackSfx;
    Velmor::Audio::Sfx winFeedbackGoBigSfx;
    Velmor::Audio::Sfx winFeedbackPurrSfx;
    Velmor::Audio::Sfx winFeedbackYaySfx;
    Velmor::Audio::Sfx loseFeedbackMeowBadSfx;
    Velmor::Audio::Sfx loseFeedbackNaySfx;
    // Lists hold alternatives for one moment, in the shape that PlayAtRandom takes; the single
    // effects fit Play.
    std::vector<Velmor::Audio::Sfx> electricShockFeedbackSfx;
    std::vector<Velmor::Audio::Sfx> objectDropFeedbackSfx;
    std::vector<Velmor::Audio::Sfx> tankBulletCreateSfx;
    Velmor::Audio::Sfx tankBulletDestroySfx;
};

}
