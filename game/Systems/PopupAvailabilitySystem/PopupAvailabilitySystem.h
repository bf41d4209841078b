#pragma once

#include "framework/RemoteDefinitions/ARemoteDefinition.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/UI/OfferPopup/DisplayOfferPopupSystem.h"

namespace Ostrand::Popups {

using Velmor::DynamicOffers::AOfferDefinition;

enum class EPopLocation { None = 0, AppLaunch = 1, LevelLoad = 2, ResourceLow = 4 };
ENGINE_ENUM(EPopLocation, None, AppLaunch, LevelLoad, ResourceLow);

struct AutomaticPopupRemoteData {
    static void Describe(Engine::TypeBuilder<AutomaticPopupRemoteData>& type);
    int minLevelIndex = 0;
};

/// Lets an offer pop up by itself: at the places it names, from a level on, and when a resource it answers runs low.
class AutomaticPopupOfferExtension final
    : public Velmor::UI::PopupOfferExtension,
      public Velmor::DynamicOffers::IOfferRemoteExtensionOf<AutomaticPopupRemoteData> {
public:
    static void Describe(Engine::TypeBuilder<AutomaticPopupOfferExtension>& type);

    int MinPopupLevelIndex() const { return minPopupLevelIndex; }
    const std::vector<EPopLocation>& PopLocationFlags() const { return popLocationFlags; }
    const std::vector<Velmor::Core::DefinitionRef<Velmor::Core::ADefinition>>& MappedResources() const {
        return mappedResources;
    }
    bool PopsAt(EPopLocation location) const { return std::ranges::count(popLocationFlags, location) > 0; }

private:
    void ApplyRemoteData(const AutomaticPopupRemoteData& data) override { minPopupLevelIndex = data.minLevelIndex; }

    int minPopupLevelIndex = 0;
    std::vector<EPopLocation> popLocationFlags; ///< Each place where it may pop up.
    std::vector<Velmor::Core::DefinitionRef<Velmor::Core::ADefinition>> mappedResources;
};

struct PopupAvailabilityData : Velmor::RemoteConfig::AConfigData {
    static void Describe(Engine::TypeBuilder<PopupAvailabilityData>& type);

    bool IsEnabled = false;
    std::vector<std::string> OfferPriority; ///< Offers' names, first first.
    int SubsequentPopupAmount = 1;          ///< How many one occasion may show in a row.
};

/// The remote switch and priority list of offers that pop up by themselves.
class PopupAvailabilityRemoteDefinition final
    : public Velmor::RemoteDefinitions::ARemoteDefinition<PopupAvailabilityData> {};

struct PopupAvailabilitySystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<PopupAvailabilitySystemConfig>& type);

    Engine::Ref<PopupAvailabilityRemoteDefinition> availabilityRemoteDefinition;
};

struct OfferWithPopupExtension {
    Engine::Ref<AOfferDefinition> Offer;
    Engine::Ref<AutomaticPopupOfferExtension> PopupExtension;
};

/// Picks the offers that may pop up at the start of the game or of a level, round the remote priority list from the
/// one shown last, and the offer that answers a resource running low.
class PopupAvailabilitySystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit PopupAvailabilitySystem(const PopupAvailabilitySystemConfig& config) : _config(&config) {}

    bool IsDynamicPopupsEnabled() const { return Record().IsEnabled; }
    int SubsequentPopupAmount() const { return Record().SubsequentPopupAmount; }

    bool TryGetAppLaunchPopups(std::vector<Engine::Ref<AOfferDefinition>>& offers, int count);
    bool TryGetLevelLoadPopups(std::vector<Engine::Ref<AOfferDefinition>>& offers, int count);
    std::optional<OfferWithPopupExtension> TryGetResourcePopup(Velmor::Core::DefinitionId resource) const;
    /// Notes it, and saves.
    void SetOfferShown(const AOfferDefinition& offer);

private:
    struct Hit {
        const OfferWithPopupExtension* entry;
        int position;
    };
    using Predicate = std::function<bool(const OfferWithPopupExtension&)>;

    const PopupAvailabilityData& Record() const { return *_config->availabilityRemoteDefinition->RemoteData().Value(); }
    void Initialize();
    bool IsActive(const OfferWithPopupExtension& entry, const Predicate& predicate) const;
    std::optional<Hit> Search(int start, int window, const Predicate& predicate) const;
    void CollectPopups(std::vector<Engine::Ref<AOfferDefinition>>& offers, int count, int start,
                       const Predicate& predicate) const;

    Engine::Ref<const PopupAvailabilitySystemConfig> _config;
    std::vector<Velmor::Core::DefinitionId> _offerPriorityList;
    std::vector<std::pair<Velmor::Core::DefinitionId, OfferWithPopupExtension>> _offersWithPopupExtension;
    bool _isInitialized = false;
};

}
