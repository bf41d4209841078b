/*
 * Keeps the one installed set of links between props and level, and passes the props' notifiers
 * and sounds on to the framework. Until real links are installed, `NoLevel` answers in their
 * place.
 */
#include "game/Game/Objects/Props/LevelLinks.h"

#include "engine/Core/Objects/Global.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Notifiers/NotifierController.h"
#include "game/Notifiers/NotifierCategories.h"

namespace Ostrand::Game {

namespace {

class NoLevel final : public LevelLinks {
public:
    IPropCat* CatOf(const Engine::Collider& /*collider*/) override { return nullptr; }
    IPropCat* Cat() override { return nullptr; }
    bool IsLevelRunningNormally() const override { return false; }
    void SetCurrentLevelFinishedSuccessfully() override {}
};

Engine::Global<std::unique_ptr<LevelLinks>> installedLinks;

}

// Fills an empty slot with a `NoLevel`, so callers need no null check. The next `Install` replaces
// the object behind the reference, so fetch it anew instead of keeping it.
LevelLinks& LevelLinks::Installed() {
    std::unique_ptr<LevelLinks>& links = *installedLinks;
    if (!links) links = std::make_unique<NoLevel>();
    return *links;
}

void LevelLinks::Install(std::unique_ptr<LevelLinks> links) {
    *installedLinks = std::move(links);
}

void AddInGameActionNotifier(Onboarding::EOnboardingConstants action) {
    Velmor::Notifiers::NotifierController::AddNotifier(std::string(Core::NotifierCategories::InGameActions),
                                                       std::string(Engine::EnumName(action)));
}

void PlayPropSound(const Velmor::Audio::Sfx& sound) {
    if (const Engine::Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlaySfx(sound);
}

}
