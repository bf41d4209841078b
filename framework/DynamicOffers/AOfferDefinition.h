/*
 * Declares an offer with its rewards and extensions, and the shape of the remote record that can
 * change them. Subclasses supply the product type, the purchase state and the price. One list owns
 * the authored extensions and a second refers to those in force; the getters read the second,
 * which stays empty until OnFieldsChanged or OverrideData fills it.
 */
#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Localization/LocalizedString.h"
#include "framework/DynamicOffers/IOfferExtension.h"
#include "framework/RemoteDefinitions/IRemoteDefinition.h"
#include "framework/Rewards/RewardAmount.h"

namespace Engine {
class Sprite;
}

namespace Velmor::DynamicOffers {

enum class EProductType { Consumable, NonConsumable, Subscription };
// Repeats the enumerators, so a new one has to be added to both lists.
ENGINE_ENUM(EProductType, Consumable, NonConsumable, Subscription);

/// A view of an offer's price.
class IOfferCostDisplay {
public:
    virtual ~IOfferCostDisplay() = default;
    virtual void SetCostAmount(std::string amountString) = 0;
};

/// For a price view that can also show a currency.
class IOfferCurrencyCostDisplay {
public:
    virtual ~IOfferCurrencyCostDisplay() = default;
    // This interface does not derive from IOfferCostDisplay, which is what
    // ApplyFormattedOfferPrice gets, so an offer has to cast, for instance with `dynamic_cast`, to
    // reach it.
    virtual void SetCostIcon(const Engine::AssetReferenceOf<Engine::Sprite>& icon) = 0;
};

struct RemoteOfferExtensionData {
    static void Describe(Engine::TypeBuilder<RemoteOfferExtensionData>& type);

    std::string type; ///< The extension's class.
    bool isEnabled = true;
    Engine::Json customData;
};

/// Something that the player can buy. A remote record switches it, replaces its rewards, and drops or tunes its
/// extensions.
class AOfferDefinition : public Core::ADefinition, public RemoteDefinitions::IRemoteDefinition {
public:
    struct RemoteData : RemoteConfig::AConfigData {
        static void Describe(Engine::TypeBuilder<RemoteData>& type);

        bool isEnabled = true;
        std::vector<Rewards::RewardAmountRemoteData> rewards; ///< Without any, the offer has none.
        std::vector<RemoteOfferExtensionData> extensions;
    };

    static void Describe(Engine::TypeBuilder<AOfferDefinition>& type);

    bool IsEnabled() const { return isEnabled; }
    const std::vector<Rewards::RewardAmount>& Rewards() const { return rewards; }
    const Engine::AssetReferenceOf<Engine::Sprite>& OfferIcon() const { return offerIcon; }
    const Engine::LocalizedString& OfferTitle() const { return offerTitle; }

    /// Those in force, as authored.
    const std::vector<Engine::Ref<IOfferExtension>>& Extensions() const { return _extensionsInForce; }
    // Makes a new list on each call, in authored order, of the extensions in force that are also a
    // `T`.
    template <class T> std::vector<Engine::Ref<T>> GetExtensions() const {
        std::vector<Engine::Ref<T>> found;
        for (const Engine::Ref<IOfferExtension>& extension : _extensionsInForce)
            if (const Engine::Ref<T> match = extension.As<T>()) found.push_back(match);
        return found;
    }
    /// The first `T`, or empty.
    template <class T> Engine::Ref<T> TryGetExtension() const {
        const std::vector<Engine::Ref<T>> found = GetExtensions<T>();
        return found.empty() ? nullptr : found.front();
    }

    virtual EProductType ProductType() const = 0;
    // For a NonConsumable offer, true keeps OfferConditionSystem from watching its conditions.
    virtual bool IsAlreadyPurchased() const = 0;
    virtual void ApplyFormattedOfferPrice(IOfferCostDisplay& costDisplay) const = 0;

    const std::string& RemoteConfigKey() const override { return remoteConfigKey; }
    void OverrideData(const RemoteConfig::ConfigData& configData) override;
    void SaveRemoteData() const override;

    // With no entries to drop or tune them, all authored extensions that are not null come into
    // force.
    void OnFieldsChanged() override { SelectExtensions({}); }

protected:
    /// For a subclass with a larger record.
    const Engine::Type& GetRemoteDataType() const override { return Engine::TypeOf<RemoteData>(); }
    // OverrideData has only checked that the record is a RemoteData, so a subclass with a larger
    // one must test for its own type before it reads more.
    virtual void OnRemoteDataApplied(const RemoteData&) {}

private:
    void SelectExtensions(const std::vector<RemoteOfferExtensionData>& entries);

    std::string remoteConfigKey;
    // OverrideData writes over this and `rewards`, and keeps no copy of the authored values.
    bool isEnabled = true;
    std::vector<Rewards::RewardAmount> rewards;
    std::vector<std::unique_ptr<IOfferExtension>> extensions;
    Engine::AssetReferenceOf<Engine::Sprite> offerIcon;
    Engine::LocalizedString offerTitle;
    // The last record applied, or null before the first.
    std::shared_ptr<const RemoteData> _remoteData;
    // Refers to objects that `extensions` owns, so a change to that list has to be followed by
    // SelectExtensions.
    std::vector<Engine::Ref<IOfferExtension>> _extensionsInForce;
};

using Offer = Core::DefinitionRef<AOfferDefinition>;

}
