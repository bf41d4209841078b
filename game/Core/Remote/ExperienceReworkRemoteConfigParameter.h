#pragma once

#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Core {

/// How far the player must be for parts of the game to show.
struct ExperienceReworkConfigData {
    static constexpr int DefaultLevelEndPanelEnableLevel = 0;
    static constexpr int DefaultMysteryBoxAutoUnlockLevel = -1;
    static constexpr int DefaultMysteryBoxUnlockProgressStartLevel = -1;
    static constexpr int DefaultHUDButtonsEnableLevel = 1;

    static void Describe(Engine::TypeBuilder<ExperienceReworkConfigData>& type);

    /// Where the full level-end panels take over from the simple ones.
    int LevelEndPanelEnableLevel = DefaultLevelEndPanelEnableLevel;
    /// The one level that fills the skin bar at once.
    int MysteryBoxAutoUnlockLevel = DefaultMysteryBoxAutoUnlockLevel;
    /// From here on, wins fill the skin bar.
    int MysteryBoxUnlockProgressStartLevel = DefaultMysteryBoxUnlockProgressStartLevel;
    /// From here on, the nav bar shows.
    int HudButtonsEnableLevel = DefaultHUDButtonsEnableLevel;
};

struct AllTGsExperienceReworkConfigData : AllTGsOf<ExperienceReworkConfigData> {};

class ExperienceReworkRemoteConfigParameter final
    : public RemoteParameter<ExperienceReworkRemoteConfigParameter, AllTGsExperienceReworkConfigData> {
public:
    static ExperienceReworkConfigData QuestReworkConfig() { return Selected(); }
};

}
