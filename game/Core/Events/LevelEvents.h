#pragma once

#include "engine/Core/Objects/Event.h"
#include "game/Core/Levels/LevelFailReason.h"
#include "game/Core/Levels/LevelType.h"

namespace Engine {

class Transform;

}

namespace Ostrand::Core {

/// The flow of a level.
struct LevelEvents {
    static inline Engine::GlobalEvent<int /*levelIndex*/> OnNormalLevelSceneLoadRequested;
    static inline Engine::GlobalEvent<int /*levelIndex*/> OnNormalLevelSceneLoaded;
    /// After the load, once the HUD and the menu buttons are shown.
    static inline Engine::GlobalEvent<int /*levelIndex*/> OnPopUpTriggerPointReached;
    static inline Engine::GlobalEvent<int /*mainLevelNumber*/> OnCatMadeTheFirstMove;
    static inline Engine::GlobalEvent<ELevelType, int /*levelIndex*/> OnLevelSuccess;
    static inline Engine::GlobalEvent<ELevelType, ELevelFailReason, int /*failImageIndex*/> OnLevelFail;
    static inline Engine::GlobalEvent<> OnHUDButtonsRefreshed;
    static inline Engine::GlobalEvent<Engine::Transform& /*checkpoint*/, int /*roomIndex*/> OnLevelCheckPointReached;
    static inline Engine::GlobalEvent<> OnChallengeLevelPlayFirstTime;

    // What the player chooses after a loss.
    static inline Engine::GlobalEvent<> OnRestartLevelRequested;
    static inline Engine::GlobalEvent<> OnReviveLevelRequested;
    static inline Engine::GlobalEvent<> OnInstantReviveLevelRequested;
    static inline Engine::GlobalEvent<> OnSkipLevelRequested;

    /// A seamless level was lost.
    static inline Engine::GlobalEvent<> OnRequestInstantRevivePopUpShow;
};

}
