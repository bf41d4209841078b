/*
 * Opens offer pop-ups on request, for a resource that runs low, and by itself at a level's start.
 * Each scene load picks the offers and queues this system as an action; StartAction then opens
 * them as a chain in which closing one opens the next, and the action ends when the chain is
 * empty. The store becoming ready only sets a flag, which the next load uses up. The availability
 * system is told of what is shown through here, so that its later picks can take it into account.
 */
#include "game/Systems/OfferSystem/System/AutomaticDisplayOfferPopupSystem.h"

#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"

#include <algorithm>

namespace Ostrand::UI {

using namespace Engine;
using Velmor::DynamicOffers::AOfferDefinition;
using Velmor::DynamicOffers::Offer;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::EventLocation;
using Velmor::UI::PopupOfferExtension;

SYSTEM_CREATOR(AutomaticDisplayOfferPopupSystemCreator, AutomaticDisplayOfferPopupSystem);

namespace {

constexpr const char* PopupLocation = "popup";
constexpr const char* CustomizationLocation = "customization";

}

AutomaticDisplayOfferPopupSystem::AutomaticDisplayOfferPopupSystem()
    : _popupAvailabilitySystem(SystemProvider::Get<Popups::PopupAvailabilitySystem>()),
      _iapSystem(SystemProvider::Get<Velmor::Purchasing::IIAPSystem>()) {
    // The subscriptions are tied to this object, so each one added here needs its counterpart in
    // Dispose, or an event could call a system that is gone.
    Velmor::LevelManagement::LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(
        this, &AutomaticDisplayOfferPopupSystem::HandleLevelLoaded);
    Core::LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, [this] { _isPlayingLevel = true; });
    Velmor::Core::SignalBus<Customization::CustomizationOfferRequestedSignal>::Subscribe(*this);
    _iapSystem->IsSystemReady().SubscribeToValueChange(this, [this](bool isReady) {
        // Readiness may change more than once; only the first time counts, so the app-launch
        // pop-ups are armed at most once a run.
        if (!isReady || _offersInitialized) return;
        HandleProductsFetched();
    });
}

void AutomaticDisplayOfferPopupSystem::Dispose() {
    Velmor::LevelManagement::LevelManagerEvents::OnCurrentSceneLoaded.Unsubscribe(this);
    Core::LevelEvents::OnCatMadeTheFirstMove.Unsubscribe(this);
    Velmor::Core::SignalBus<Customization::CustomizationOfferRequestedSignal>::Unsubscribe(*this);
    _iapSystem->IsSystemReady().UnsubscribeFromValueChange(this);
}

void AutomaticDisplayOfferPopupSystem::RequestShowPopup(Offer offerRef, const EventLocation& location) {
    const Ref<AOfferDefinition> offer = offerRef.Resolve();
    if (!offer) return;
    // The extension holds what the pop-up needs, so an offer without one is passed over silently,
    // as is a reference that does not resolve.
    if (const Ref<PopupOfferExtension> extension = offer->TryGetExtension<PopupOfferExtension>())
        OpenPopup(*offer, *extension, location);
}

void AutomaticDisplayOfferPopupSystem::ShowCustomizationPopup(
    const Customization::CustomizationOfferRequestedSignal& signal) {
    // A request that names no offer is ignored.
    if (signal.OfferDefinition) RequestShowPopup(signal.OfferDefinition, CustomizationLocation);
}

bool AutomaticDisplayOfferPopupSystem::TryShowResourceLowPopup(Velmor::Core::DefinitionId resourceId,
                                                               const EventLocation& location) {
    // True means that a pop-up was asked to open; false, from either check, leaves the caller free
    // to do something else.
    if (!_popupAvailabilitySystem->IsDynamicPopupsEnabled()) return false;
    const std::optional<Popups::OfferWithPopupExtension> found =
        _popupAvailabilitySystem->TryGetResourcePopup(resourceId);
    if (!found) return false;
    OpenPopup(*found->Offer, *found->PopupExtension, location);
    return true;
}

void AutomaticDisplayOfferPopupSystem::OpenPopup(const AOfferDefinition& offer,
                                                 const PopupOfferExtension& popupExtension,
                                                 const EventLocation& location) {
    // The qualified name is needed: a plain OpenPopup with these arguments would pick this very
    // method and recurse without end.
    DisplayOfferPopupSystem::OpenPopup(offer, popupExtension, location);
    _popupAvailabilitySystem->SetOfferShown(offer);
}

// The app-launch pop-ups come on the next level's load, after that load's own.
void AutomaticDisplayOfferPopupSystem::HandleProductsFetched() {
    _offersInitialized = true;
    // When the store gets ready after the cat's first move, nothing is armed, and since
    // _offersInitialized is already set, no later level of this run makes up for it.
    if (_isPlayingLevel || _hasShownAppLaunchPopup || _isAppLaunchPending) return;
    _isAppLaunchPending = true;
}

// What the app launch picks stands in for what the level load picks: both are noted as shown.
void AutomaticDisplayOfferPopupSystem::HandleLevelLoaded() {
    _isPlayingLevel = false;
    // Drops picks that an earlier load left unopened, so they do not turn up at this level.
    _levelStartOffers.clear();
    std::vector<Ref<AOfferDefinition>> appLaunch;
    // A level that is tried again, or revived, does not offer again what its first load offered.
    const int progression = Core::ProgressProviderUtility::CurrentProgression();
    // The exchange stores the new progression and compares the old one. Loads at 5, 5 and 6 pick
    // at the first and the third; the very first load always picks, as an empty optional differs
    // from any number.
    if (std::exchange(_lastLoadedProgression, progression) != std::optional(progression))
        TryGetLevelLoadPopups(_levelStartOffers);
    // The flag is cleared even if no app-launch offer is found. This stands outside the
    // progression check, so a retried level can still bring the app-launch pop-ups.
    if (std::exchange(_isAppLaunchPending, false) && TryGetAppLaunchPopups(appLaunch)) {
        // The replaced picks are noted here because they never reach OpenPopups, which notes those
        // that are opened.
        for (const Ref<AOfferDefinition>& offer : _levelStartOffers) _popupAvailabilitySystem->SetOfferShown(*offer);
        _levelStartOffers = std::move(appLaunch);
    }
    if (!_levelStartOffers.empty()) SystemProvider::Get<Core::ActionQueueSystem>()->AddAction(*this);
}

// Only as many as the sales before them at this start have left.
void AutomaticDisplayOfferPopupSystem::StartAction() {
    // An action with nothing to show must still report its end, or the level's start would keep
    // waiting for it.
    if (_levelStartOffers.empty() || IsPopupOpen()) return OnActionFinished();
    Core::ActionQueueSystem& queues = *SystemProvider::Get<Core::ActionQueueSystem>();
    // Empties the member before anything opens, so the same picks cannot be started twice.
    std::vector<Ref<AOfferDefinition>> offers = std::exchange(_levelStartOffers, {});
    // At least one offer stays even when no sales are left, and the list never grows: three offers
    // with 2 left become two, with 0 left one.
    offers.resize(std::min(offers.size(), static_cast<size_t>(std::max(queues.SalesLeft(ActionQueueType()), 1))));
    // Spends only the sales beyond the first: three offers spend 2, a single one 0. The list is
    // not empty here, so the amount is never negative.
    queues.SpendSales(ActionQueueType(), static_cast<int>(offers.size()) - 1);
    OpenPopups(offers, PopupLocation);
}

bool AutomaticDisplayOfferPopupSystem::TryGetLevelLoadPopups(std::vector<Ref<AOfferDefinition>>& offers) {
    return _popupAvailabilitySystem->IsDynamicPopupsEnabled() &&
           _popupAvailabilitySystem->TryGetLevelLoadPopups(offers, _popupAvailabilitySystem->SubsequentPopupAmount());
}

// Tried once a run.
bool AutomaticDisplayOfferPopupSystem::TryGetAppLaunchPopups(std::vector<Ref<AOfferDefinition>>& offers) {
    if (!_popupAvailabilitySystem->IsDynamicPopupsEnabled()) {
        // With dynamic pop-ups switched off, the launch counts as dealt with, which also turns
        // CanShowAppLaunchPopup false.
        _hasShownAppLaunchPopup = true;
        return false;
    }
    if (!_popupAvailabilitySystem->TryGetAppLaunchPopups(offers, _popupAvailabilitySystem->SubsequentPopupAmount()))
        return false;
    _hasShownAppLaunchPopup = true;
    return true;
}

void AutomaticDisplayOfferPopupSystem::OpenPopups(const std::vector<Ref<AOfferDefinition>>& offers,
                                                  const EventLocation& location) {
    // A new chain replaces whatever was still waiting from an earlier one.
    _popupQueue.clear();
    for (const Ref<AOfferDefinition>& offer : offers) _popupQueue.emplace_back(*offer);
    ShowNextQueuedPopup(location);
    // All are noted once the first has been opened, including those still waiting in the queue.
    for (const Ref<AOfferDefinition>& offer : offers) _popupAvailabilitySystem->SetOfferShown(*offer);
}

// The location is taken by value, so each closing callback carries its own copy and does not
// depend on the caller's.
void AutomaticDisplayOfferPopupSystem::ShowNextQueuedPopup(EventLocation location) {
    if (_popupQueue.empty()) {
        if (IsActionRunning()) OnActionFinished();
        return;
    }
    const Offer next = _popupQueue.front();
    // Taken off before it opens, so the closing callback finds only the rest. With A and B,
    // closing A opens B, and closing B finds the queue empty and ends the action.
    _popupQueue.pop_front();
    DisplayOfferPopupSystem::OpenPopup(next, location, [this, location] { ShowNextQueuedPopup(location); });
}

}
