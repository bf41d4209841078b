#pragma once

#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Game {

struct TrailsConfigData {
    static void Describe(Engine::TypeBuilder<TrailsConfigData>& type);

    TrailsConfigData() = default;
    explicit TrailsConfigData(bool isTrailPickUpEnabled) : IsTrailPickUpEnabled(isTrailPickUpEnabled) {}

    /// Whether trail pickups stand in levels at all.
    bool IsTrailPickUpEnabled = true;
};

struct AllTGsTrailsConfigData : Core::AllTGsOf<TrailsConfigData> {};

/// Switches the trail pickups of levels on or off, for each test group.
class TrailsRemoteConfigParameter final
    : public Core::RemoteParameter<TrailsRemoteConfigParameter, AllTGsTrailsConfigData> {};

}
