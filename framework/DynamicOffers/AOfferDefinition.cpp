/*
 * Applies a remote record to an authored offer. OverrideData replaces the enabled flag and the
 * rewards, SelectExtensions rebuilds the list of extensions in force, and the subclass hook comes
 * last. The record is kept so that SaveRemoteData can save it again.
 */
#include "framework/DynamicOffers/AOfferDefinition.h"

#include "engine/Core/Log.h"
#include "engine/Ui/Graphics/Sprite.h"

namespace Velmor::DynamicOffers {

using namespace Engine;

ENGINE_TYPE(AOfferDefinition, Core::ADefinition);
ENGINE_TYPE(AOfferDefinition::RemoteData, RemoteConfig::AConfigData);

void RemoteOfferExtensionData::Describe(TypeBuilder<RemoteOfferExtensionData>& type) {
    type.Field("type", &RemoteOfferExtensionData::type);
    type.Field("isEnabled", &RemoteOfferExtensionData::isEnabled).Default(true);
    type.Field("customData", &RemoteOfferExtensionData::customData);
}

void AOfferDefinition::RemoteData::Describe(TypeBuilder<RemoteData>& type) {
    type.Field("isEnabled", &RemoteData::isEnabled).Default(true);
    type.Field("rewards", &RemoteData::rewards).Field("extensions", &RemoteData::extensions);
}

void AOfferDefinition::Describe(TypeBuilder<AOfferDefinition>& type) {
    type.Field("remoteConfigKey", &AOfferDefinition::remoteConfigKey)
        .Field("isEnabled", &AOfferDefinition::isEnabled)
        .Field("rewards", &AOfferDefinition::rewards)
        .Field("extensions", &AOfferDefinition::extensions)
        .Field("offerIcon", &AOfferDefinition::offerIcon)
        .Field("offerTitle", &AOfferDefinition::offerTitle);
}

void AOfferDefinition::OverrideData(const RemoteConfig::ConfigData& configData) {
    const auto record = std::dynamic_pointer_cast<const RemoteData>(configData);
    // For a record of the wrong type, the offer stays as it was.
    if (!record) return LogMismatch(Name(), TypeOf<RemoteData>(), configData);

    _remoteData = record;
    isEnabled = record->isEnabled;
    // Replaced, not merged. An entry that gives no reward is left out, so three entries with one
    // such leave two rewards.
    rewards.clear();
    for (const Rewards::RewardAmountRemoteData& entry : record->rewards)
        if (const std::optional<Rewards::RewardAmount> reward = entry.TryGetRewardAmount()) rewards.push_back(*reward);
    SelectExtensions(record->extensions);
    // Last, so that a subclass finds the new rewards and extensions in place.
    OnRemoteDataApplied(*record);
}

void AOfferDefinition::SaveRemoteData() const {
    if (_remoteData)
        SaveRecord(*_remoteData);
    else
        Log::Warning("No remote value set for {}, nothing can be saved!", Name());
}

// The authored list sets the order and what can be there at all. Take three extensions, with a
// disabled entry for the second and an enabled one for the third: the first and third are in
// force, and only the third can be tuned.
void AOfferDefinition::SelectExtensions(const std::vector<RemoteOfferExtensionData>& entries) {
    _extensionsInForce.clear();
    for (const std::unique_ptr<IOfferExtension>& extension : extensions) {
        if (!extension) continue;
        // The first entry with the class name counts; a second one for the same class has no
        // effect.
        const auto entry = std::ranges::find(entries, extension->GetType().Name(), &RemoteOfferExtensionData::type);
        if (entry != entries.end()) {
            if (!entry->isEnabled) continue;
            if (auto* tunable = dynamic_cast<IOfferRemoteExtension*>(extension.get()))
                tunable->ApplyCustomData(entry->customData);
        }
        _extensionsInForce.emplace_back(extension.get());
    }
}

}
