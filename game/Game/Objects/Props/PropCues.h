#pragma once

#include "framework/Audio/AudioDefinitions.h"
#include "game/UI/Onboarding/OnboardingObject.h"

namespace Ostrand::Game {

/// Plays a prop's sound, when there is an audio manager to play it.
void PlayPropSound(const Velmor::Audio::Sfx& sound);

/// Tells the level's onboarding that the player has done this.
void AddInGameActionNotifier(Onboarding::EOnboardingConstants action);

}
