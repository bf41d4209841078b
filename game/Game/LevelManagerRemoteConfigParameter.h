#pragma once

#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Game {

struct LevelManagerConfigData {
    static void Describe(Engine::TypeBuilder<LevelManagerConfigData>& type);

    /// Level collections to select at start-up, in order.
    std::vector<int> ActiveLevelCollectionIds;
};

struct AllTGsLevelManagerConfigData : Core::AllTGsOf<LevelManagerConfigData> {};

/// Which collections of levels each test group plays.
class LevelManagerRemoteConfigParameter final
    : public Core::RemoteParameter<LevelManagerRemoteConfigParameter, AllTGsLevelManagerConfigData> {
public:
    static inline const std::vector<int> DefaultLevelCollectionIds{2056268792, 1475217422};

    /// The same content, with a list of its own for each group.
    static AllTGsLevelManagerConfigData GetTestValues();

private:
    AllTGsLevelManagerConfigData Defaults() const override;
};

}
