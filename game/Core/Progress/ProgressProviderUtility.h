#pragma once

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Objects/Ref.h"
#include "game/Core/Levels/LevelType.h"
#include "game/Core/Progress/ProgressProviders.h"

namespace Ostrand::Core {

/// The player's progress, from anywhere. The game controller fills it in at start-up and whenever the kind of level
/// changes; until then the providers are empty and the numbers throw.
class ProgressProviderUtility {
public:
    using Provider = Engine::Ref<ILevelProgressProvider>;

    /// That of the kind of level being played.
    static Provider CurrentProgressProvider() { return slots->current; }
    static Provider MainLevelsProgressProvider() { return slots->main; }
    static Provider ChallengeLevelsProgressProvider() { return slots->challenge; }
    static ELevelType CurrentLevelType() { return slots->levelType; }
    /// Whether the challenge levels are the kind being played.
    static bool IsPlayingChallengeLevels() {
        return slots->challenge && slots->current.Get() == slots->challenge.Get();
    }

    static void SetCurrentProgressProvider(Provider provider) { slots->current = provider; }
    static void SetMainLevelsProgressProvider(Provider provider) { slots->main = provider; }
    static void SetChallengeLevelsProgressProvider(Provider provider) { slots->challenge = provider; }
    static void SetCurrentLevelType(ELevelType type) { slots->levelType = type; }

    static int CurrentProgression() { return slots->current->CurrentProgression(); }
    static int CurrentProgressionIndex() { return slots->current->CurrentProgressionIndex(); }
    static int MainProgression() { return slots->main->CurrentProgression(); }
    static int MainProgressionIndex() { return slots->main->CurrentProgressionIndex(); }
    static int MainLevel() { return slots->main->CurrentLevel(); }
    static int MainLevelIndex() { return slots->main->CurrentLevelIndex(); }

private:
    struct Slots {
        Provider current;
        Provider main;
        Provider challenge;
        ELevelType levelType = ELevelType::Normal;
    };

    static inline Engine::Global<Slots> slots;
};

}
