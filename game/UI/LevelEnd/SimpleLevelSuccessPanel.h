#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Component.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"

namespace Ostrand::UI {

/// The win screen of a player's first levels: it shows the coins that the win paid, stays a moment and moves on by
/// itself.
class SimpleLevelSuccessPanel final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<SimpleLevelSuccessPanel>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelEndSuccess; }
    void StartAction() override;
    void EnablePanel();
    void DisablePanel();

private:
    /// Whatever the economy's switch says: the win paid them.
    void ShowLevelEndCoinReward();
    Engine::Routine WaitThenMoveOn();

    float cooldownInSeconds = 2;
    Engine::Ref<Engine::AudioSource> coinSound;
    Engine::Ref<Engine::Label> amountLabel; ///< Reads "+32" for a level worth 32.

    Engine::RoutineHandle _timer;
};

}
