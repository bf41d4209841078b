/*
 * Keeps the Christmas phase and announces its changes, and passes remote records on to the live
 * event base.
 */
#include "game/Systems/ChristmasSystem/ChristmasSystemData.h"

#include "engine/Core/Log.h"

namespace Ostrand::Christmas {

using namespace Engine;

ENGINE_TYPE(ChristmasSystemData, Velmor::RemoteConfig::ALiveEventSystemData);

void ChristmasSystemData::Describe(TypeBuilder<ChristmasSystemData>& type) {
    type.Base<ALiveEventSystemData>().Field("ornamentSpawnBeginLevel", &ChristmasSystemData::ornamentSpawnBeginLevel);
}

void ChristmasSystemData::UpdateSystemState(ESystemState state) {
    // Stored before the event is raised, so a listener that reads CurrentSystemState sees the new
    // phase.
    _currentSystemState = state;
    ChristmasEvents::OnStateChange(state);
}

void ChristmasSystemData::ApplyConfig(const ChristmasConfigData& data) {
    ALiveEventSystemData::ApplyConfig(data);
    Log::Info("Updated {}: Active={}, {} to {}", "ChristmasSystemData", IsFeatureEnabled(), StartTime(), FinishTime());
}

}
