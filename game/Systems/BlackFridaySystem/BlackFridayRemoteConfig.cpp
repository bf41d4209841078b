/*
 * Supplies the sale's fallback record and copies a record into the window that the controller asks
 * about.
 */
#include "game/Systems/BlackFridaySystem/BlackFridayRemoteConfig.h"

#include "engine/Core/Log.h"

namespace Ostrand::BlackFriday {

using namespace Engine;

REMOTE_PARAMETER(BlackFridayRemoteConfigParameter);
ENGINE_TYPE(BlackFridaySystemData, Velmor::RemoteConfig::ALiveEventSystemData);

void BlackFridayConfigData::Describe(TypeBuilder<BlackFridayConfigData>& type) {
    type.Base<ALiveEventConfigData>();
}

BlackFridayConfigData BlackFridayRemoteConfigParameter::Defaults() const {
    BlackFridayConfigData defaults;
    // The earliest DateTime stands for no time. The on/off switch keeps the base record's own
    // default.
    defaults.EarlyAccessTime = defaults.StartTime = defaults.FinishTime = DateTime::Min().ToString();
    return defaults;
}

void BlackFridaySystemData::ApplyConfig(const BlackFridayConfigData& record) {
    // Qualified, because the plain name would call this method again. It runs first so that the
    // log shows the values now in force.
    ALiveEventSystemData::ApplyConfig(record);
    Log::Info("Updated {}: Active={}, {} to {}", "BlackFridaySystemData", IsFeatureEnabled(), StartTime(),
              FinishTime());
}

}
