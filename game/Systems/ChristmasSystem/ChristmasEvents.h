#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Core/Objects/Ref.h"

#include <vector>

namespace Velmor::Rewards {
class ARewardDefinition;
}

namespace Ostrand::Christmas {

class ChristmasController;

/// The event's phase.
enum class ESystemState { EarlyAccess, Started, Ended };
ENGINE_ENUM(ESystemState, EarlyAccess, Started, Ended);

/// How the Christmas event, its tree and its screens talk to each other. Calling an event raises it.
struct ChristmasEvents {
    static inline Engine::GlobalEvent<ChristmasController&> OnChristmasControllerInitialize;
    static inline Engine::GlobalEvent<ESystemState> OnStateChange;
    static inline Engine::GlobalEvent<bool /*isActive*/> OnUISetActive;
    static inline Engine::GlobalEvent<bool /*isBoosterActive*/> OnOrnamentCollect;
    static inline Engine::GlobalEvent<int /*current*/, int /*required*/> OnOrnamentProgressionUpdate;
    /// Every milestone is reached.
    static inline Engine::GlobalEvent<> OnEventComplete;
    /// The event's countdown ran out while the game was up.
    static inline Engine::GlobalEvent<> OnEventEnd;
    static inline Engine::GlobalEvent<> OnEarlyAccessUnlock;
    static inline Engine::GlobalEvent<bool /*isActive*/> OnOrnamentBoosterStateChange;
    /// The menu button was pressed.
    static inline Engine::GlobalEvent<> OnShowMainEventUI;
    static inline Engine::GlobalEvent<> OnMainMenuButtonHide;
    static inline Engine::GlobalEvent<ChristmasController&> OnPopUpAutoTrigger;
    static inline Engine::GlobalEvent<> OnEventUnlocked;
    /// A milestone reward was granted and recorded, so the boxes on the tree may change.
    static inline Engine::GlobalEvent<> OnRewardGained;
    /// The player took a gift from the tree, or the star brought its own, and it is granted: the screens say what it
    /// was.
    static inline Engine::GlobalEvent<Velmor::Rewards::ARewardDefinition&> OnRewardUnlocked;
    /// The event ended with free gifts on the tree that the player had not taken: they are granted and recorded,
    /// and the screens say what each was.
    static inline Engine::GlobalEvent<const std::vector<Engine::Ref<Velmor::Rewards::ARewardDefinition>>&>
        OnLeftRewardsGiven;
};

}
