/*
 * Holds the settings of sounds as read-only data: a base with what music and effects share, and a
 * type for each with its own extra. Callers pass the reference types declared at the end, which
 * are resolved when a sound is played or stopped.
 */
#pragma once

#include "engine/Audio/AudioClip.h"
#include "framework/Core/Definitions/DefinitionRef.h"

namespace Velmor::Audio {

class AAudioDefinition : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<AAudioDefinition>& type);

    // Also tells which sources to stop, so two definitions that share a clip are stopped together.
    Engine::Ref<Engine::AudioClip> Clip() const { return audioClip; }
    float Volume() const { return volume; }
    bool IsLooping() const { return isLooping; }
    /// Only music uses it.
    float Pitch() const { return pitch; }

private:
    Engine::Ref<Engine::AudioClip> audioClip;
    float volume = 1;
    bool isLooping = false;
    float pitch = 1;
};

class MusicDefinition final : public AAudioDefinition {
public:
    static void Describe(Engine::TypeBuilder<MusicDefinition>& type);

    float CrossFadeDuration() const { return crossFadeDuration; }

private:
    float crossFadeDuration = 1;
};

class SfxDefinition final : public AAudioDefinition {
public:
    static void Describe(Engine::TypeBuilder<SfxDefinition>& type);

    /// How far the pitch may stray either way, up to about 0.15: for sounds that repeat often.
    float PitchVariance() const { return pitchVariance; }

private:
    // At 0 the effect plays at a pitch of exactly 1.
    float pitchVariance = 0;
};

using Sfx = Core::DefinitionRef<SfxDefinition>;
using Music = Core::DefinitionRef<MusicDefinition>;

}
