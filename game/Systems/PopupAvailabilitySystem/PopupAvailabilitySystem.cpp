/*
 * Chooses which offers may pop up by themselves at app launch, at level load or when a resource
 * runs low. Initialize builds two tables once: the ids in remote priority order, and the offers
 * that carry the popup extension. Launch and level load walk the priority list as a ring through
 * CollectPopups and Search, each with a predicate for its own place, while a low resource is
 * matched against the second table directly. SetOfferShown closes the circle by saving what was
 * shown, which decides where the next launch starts and what later level loads leave out.
 */
#include "game/Systems/PopupAvailabilitySystem/PopupAvailabilitySystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Popups {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Core::DefinitionId;
using Velmor::Core::DefinitionResolver;

ENGINE_TYPE(AutomaticPopupOfferExtension, Velmor::UI::PopupOfferExtension);
ENGINE_TYPE(PopupAvailabilityData, Velmor::RemoteConfig::AConfigData);
ENGINE_TYPE(PopupAvailabilityRemoteDefinition, Velmor::RemoteDefinitions::ARemoteDefinition<PopupAvailabilityData>);
ENGINE_TYPE(PopupAvailabilitySystemConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(PopupAvailabilitySystemCreator, PopupAvailabilitySystem, PopupAvailabilitySystemConfig);

void AutomaticPopupRemoteData::Describe(TypeBuilder<AutomaticPopupRemoteData>& type) {
    type.Field("minLevelIndex", &AutomaticPopupRemoteData::minLevelIndex);
}

void AutomaticPopupOfferExtension::Describe(TypeBuilder<AutomaticPopupOfferExtension>& type) {
    type.Field("minPopupLevelIndex", &AutomaticPopupOfferExtension::minPopupLevelIndex)
        .Field("popLocationFlags", &AutomaticPopupOfferExtension::popLocationFlags)
        .Field("mappedResources", &AutomaticPopupOfferExtension::mappedResources);
}

void PopupAvailabilityData::Describe(TypeBuilder<PopupAvailabilityData>& type) {
    type.Field("IsEnabled", &PopupAvailabilityData::IsEnabled)
        .Field("OfferPriority", &PopupAvailabilityData::OfferPriority)
        .Field("SubsequentPopupAmount", &PopupAvailabilityData::SubsequentPopupAmount)
        .Default(1);
}

void PopupAvailabilitySystemConfig::Describe(TypeBuilder<PopupAvailabilitySystemConfig>& type) {
    type.Field("availabilityRemoteDefinition", &PopupAvailabilitySystemConfig::availabilityRemoteDefinition);
}

// Once a run: later remote values do not reorder it.
void PopupAvailabilitySystem::Initialize() {
    if (_isInitialized) return;
    for (const std::string& name : Record().OfferPriority) {
        // A name without a definition takes no place in the list, so positions count the resolved
        // offers and can differ from those in the remote list.
        if (const Ref<AOfferDefinition> offer = DefinitionResolver::FindDefinition<AOfferDefinition>(name))
            _offerPriorityList.push_back(offer->Id());
        Log::Info("[PopupAvailabilitySystem] Added offer to priority list: {}", name);
    }
    for (const Ref<AOfferDefinition>& offer : DefinitionResolver::All<AOfferDefinition>())
        if (const Ref<AutomaticPopupOfferExtension> extension = offer->TryGetExtension<AutomaticPopupOfferExtension>())
            _offersWithPopupExtension.emplace_back(offer->Id(), OfferWithPopupExtension{offer, extension});
    _isInitialized = true;
}

bool PopupAvailabilitySystem::IsActive(const OfferWithPopupExtension& entry, const Predicate& predicate) const {
    // Without a condition system no offer is active. The predicate is asked last, for offers whose
    // conditions are met.
    const auto conditions = Velmor::Systems::SystemProvider::Get<Velmor::DynamicOffers::IOfferConditionSystem>();
    return conditions && conditions->TryGetIsConditionMet(entry.Offer->Id()).Value() && predicate(entry);
}

// Looks at no more than window positions from start, going round the end: with 4 offers, start 3
// and window 3 it tries 3, 0 and 1. An empty list takes no step, so the modulo never divides by
// zero. The start must not be negative.
auto PopupAvailabilitySystem::Search(int start, int window, const Predicate& predicate) const -> std::optional<Hit> {
    const int count = static_cast<int>(_offerPriorityList.size());
    for (int step = 0; step < std::min(count, window); ++step) {
        const int position = (start + step) % count;
        const auto found = std::ranges::find(_offersWithPopupExtension, _offerPriorityList[position],
                                             &std::pair<DefinitionId, OfferWithPopupExtension>::first);
        // An offer in the priority list without the popup extension is passed over. The hit points
        // into the table, which stays unchanged after Initialize.
        if (found != _offersWithPopupExtension.end() && IsActive(found->second, predicate))
            return Hit{&found->second, position};
    }
    return std::nullopt;
}

// Each hit narrows the window to what was left of it after the hit, so no offer comes twice in one occasion.
void PopupAvailabilitySystem::CollectPopups(std::vector<Ref<AOfferDefinition>>& offers, int count, int start,
                                            const Predicate& predicate) const {
    const int size = static_cast<int>(_offerPriorityList.size());
    int window = size;
    for (int pass = 0; pass < count && window > 0; ++pass) {
        const std::optional<Hit> hit = Search(start, window, predicate);
        if (!hit) break;
        offers.push_back(hit->entry->Offer);
        int found = hit->position;
        // The hit is unrolled past the end to measure the steps taken. With 5 offers, start 3,
        // window 5 and a hit at 0, found becomes 5 and the window 3 + 5 - 5 - 1 = 2; the next pass
        // starts at 1 and tries 1 and 2.
        if (found < start) found += size;
        window = start + window - found - 1;
        start = (hit->position + 1) % size;
    }
}

bool PopupAvailabilitySystem::TryGetAppLaunchPopups(std::vector<Ref<AOfferDefinition>>& offers, int count) {
    // Leaves before the list is cleared, so the caller's offers stay as they were and only the
    // result tells that there are none.
    if (StoredSettings::GetInt("MaxUnlockedLevelIndex") <= 0) return false;
    Initialize();
    offers.clear();
    if (_offerPriorityList.empty()) return false;
    // Starts just after the offer shown last: in a list of 4, a saved 2 gives 3 and a saved 3
    // gives 0. The modulo also brings an index saved with a longer list back into range.
    const int start = (SaveGameSystem::Data().lastShownAppLaunchOfferIndex + 1) % int(_offerPriorityList.size());
    CollectPopups(offers, count, start, [](const OfferWithPopupExtension& entry) {
        return entry.PopupExtension->PopsAt(EPopLocation::AppLaunch);
    });
    return !offers.empty();
}

bool PopupAvailabilitySystem::TryGetLevelLoadPopups(std::vector<Ref<AOfferDefinition>>& offers, int count) {
    Initialize();
    offers.clear();
    if (_offerPriorityList.empty()) return false;
    const int progression = Core::ProgressProviderUtility::CurrentProgression();
    // Starts at 0 each time, so here the priority order counts and not what the last launch
    // showed.
    CollectPopups(offers, count, 0, [progression](const OfferWithPopupExtension& entry) {
        const int from = entry.PopupExtension->MinPopupLevelIndex();
        if (!entry.PopupExtension->PopsAt(EPopLocation::LevelLoad) || progression < from) return false;
        // With a minimum of 10, the offer may pop up at 10 even if it was shown before, and from
        // 11 on only if it was not.
        return progression == from ||
               std::ranges::count(SaveGameSystem::Data().shownOffers, int(entry.Offer->Id())) == 0;
    });
    return !offers.empty();
}

std::optional<OfferWithPopupExtension> PopupAvailabilitySystem::TryGetResourcePopup(DefinitionId resource) const {
    // Goes by the order of the definitions, not by priority, and an offer need not be in the
    // priority list. The table is filled by Initialize, so nothing is found before a launch or
    // level load request has run it.
    for (const auto& [id, entry] : _offersWithPopupExtension)
        if (IsActive(entry, [resource](const OfferWithPopupExtension& each) {
                return each.PopupExtension->PopsAt(EPopLocation::ResourceLow) &&
                       std::ranges::any_of(each.PopupExtension->MappedResources(),
                                           [resource](const auto& mapped) { return mapped.Id() == resource; });
            }))
            return entry;
    return std::nullopt;
}

void PopupAvailabilitySystem::SetOfferShown(const AOfferDefinition& offer) {
    Core::SaveFileData& save = SaveGameSystem::Data();
    // Each id is kept once; the level load check reads this list.
    if (std::ranges::count(save.shownOffers, int(offer.Id())) == 0) save.shownOffers.push_back(offer.Id());
    if (!_offerPriorityList.empty()) {
        // Clamped because the saved index may lie outside the present list. The window covers the
        // whole list, so the start matters only if an offer is listed more than once.
        const int start = std::clamp(save.lastShownAppLaunchOfferIndex, 0, int(_offerPriorityList.size()) - 1);
        const DefinitionId id = offer.Id();
        const std::optional<Hit> hit =
            Search(start, int(_offerPriorityList.size()),
                   [id](const OfferWithPopupExtension& entry) { return entry.Offer->Id() == id; });
        // Search passes over offers whose conditions do not hold, and then the launch position
        // stays where it was. It also stays for an offer that does not pop up at launch, so those
        // do not disturb the round.
        if (hit && hit->entry->PopupExtension->PopsAt(EPopLocation::AppLaunch))
            save.lastShownAppLaunchOfferIndex = hit->position;
    }
    SaveGameSystem::Save();
}

}
