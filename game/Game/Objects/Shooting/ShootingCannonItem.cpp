/*
 * Gives the cat its cannon when it touches the item, but only while the level runs normally. The
 * trigger handler reports the action, activates the cannon through the player, plays the cues and
 * removes the item.
 */
#include "game/Game/Objects/Shooting/ShootingCannonItem.h"

#include "framework/Audio/AudioManager.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ShootingCannonItem, Component);

void ShootingCannonItem::Describe(TypeBuilder<ShootingCannonItem>& type) {
    type.Field("_animator", &ShootingCannonItem::_animator)
        .Field("sfxDefinitions", &ShootingCannonItem::sfxDefinitions);
}

void ShootingCannonItem::OnTriggerEnter(Collider& other) {
    if (!LevelLoop::Current().IsLevelRunningNormally()) return;
    const Ref<Player> cat = Player::Of(other);
    if (!cat) return;

    AddInGameActionNotifier(Onboarding::EOnboardingConstants::ActivateTank);
    cat->SetShootingCannonActive();
    if (_animator) _animator->SetTrigger(AnimTrig_Take);
    if (!sfxDefinitions.empty())
        if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
            audio->PlaySfxAtRandom(sfxDefinitions);
    // Removal waits one second, so the item is still there for the animation triggered above.
    CallAfter(*this, 1, [this] { GetEntity().Destroy(); });
}

}
