/*
 * Passes the props' onboarding actions and sounds on to the framework's notifier controller and
 * audio manager.
 */
#include "game/Game/Objects/Props/PropCues.h"

#include "framework/Audio/AudioManager.h"
#include "framework/Notifiers/NotifierController.h"
#include "game/Notifiers/NotifierCategories.h"

namespace Ostrand::Game {

// The notifier is named after the enumerator, so renaming an enumerator changes what is sent.
void AddInGameActionNotifier(Onboarding::EOnboardingConstants action) {
    Velmor::Notifiers::NotifierController::AddNotifier(std::string(Core::NotifierCategories::InGameActions),
                                                       std::string(Engine::EnumName(action)));
}

void PlayPropSound(const Velmor::Audio::Sfx& sound) {
    if (const Engine::Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlaySfx(sound);
}

}
