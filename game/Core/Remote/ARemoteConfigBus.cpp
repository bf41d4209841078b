/*
 * Keeps a tester's override as text in the stored settings, under a key made from the parameter's
 * name, and leaves parsing to the subclass's `Normalize`.
 */
#include "game/Core/Remote/ARemoteConfigBus.h"

#include "engine/Core/Storage/StoredSettings.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(ARemoteConfigBus, Asset);
ENGINE_TYPE(RemoteOverrideBusCollection, Asset);

bool ARemoteConfigBus::TryOverrideConfigData(std::string_view configDataJson) {
    // Keeps an unedited record from being pinned as an override, which would then hide later
    // remote values.
    if (configDataJson == GetConfigDataJson()) return true;
    try {
        // `Normalize` throws before anything is stored, so a failed attempt leaves an earlier
        // override in place.
        StoreOverride(Normalize(configDataJson));
        return true;
    } catch (const DataError&) {
        LogUnusable(configDataJson);
        return false;
    }
}

void ARemoteConfigBus::ResetOverride() {
    StoredSettings::Remove(OverrideKey());
}

bool ARemoteConfigBus::IsOverridden() const {
    return StoredSettings::Has(OverrideKey());
}

std::string ARemoteConfigBus::OverrideText() const {
    return StoredSettings::GetString(OverrideKey());
}

void ARemoteConfigBus::StoreOverride(std::string_view json) {
    StoredSettings::SetString(OverrideKey(), json);
}

void ARemoteConfigBus::LogUnusable(std::string_view json) const {
    Log::Error("Failed to parse {} from json: {}", RecordName(), json);
}

void RemoteOverrideBusCollection::Describe(TypeBuilder<RemoteOverrideBusCollection>& type) {
    type.Field("remoteConfigBuses", &RemoteOverrideBusCollection::remoteConfigBuses);
}

}
