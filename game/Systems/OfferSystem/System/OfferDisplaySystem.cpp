/*
 * Shows a marked first-time offer once, as an action at the start of a normal level. A request for
 * such a level queues this system; StartAction takes the first marked offer whose condition holds
 * and whose stored count is 0. Opening its pop-up dispatches a signal that this same system
 * receives to raise the count, and closing it ends the action. Each way out of StartAction has to
 * end the action at some point, as the level waits for it.
 */
#include "game/Systems/OfferSystem/System/OfferDisplaySystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"
#include "game/Systems/OfferSystem/System/AutomaticDisplayOfferPopupSystem.h"
#include "game/Systems/OfferSystem/System/OfferSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::DynamicOffers::AOfferDefinition;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(OfferDisplaySystem, Object);
SYSTEM_CREATOR(OfferDisplaySystemCreator, OfferDisplaySystem);

namespace {

std::string ShowCountKey(int offerId) {
    // Offer 12 is counted under "OfferPopUpShowCount12", so an offer whose id changes starts a new
    // count.
    return fmt::format("{}{}", OfferDisplaySystem::OfferPopUpShowCountKey, offerId);
}

}

void OfferDisplaySystem::Describe(TypeBuilder<OfferDisplaySystem>& type) {
    type.Attribute(Velmor::Core::SignalReceiver(&OfferDisplaySystem::HandleOfferPopUpOpened));
}

void OfferDisplaySystem::Setup() {
    Velmor::Core::SignalBus<OfferPopUpOpenedSignal>::Subscribe(this);
    Core::LevelEvents::OnNormalLevelSceneLoadRequested.Subscribe(
        this, [this] { SystemProvider::Get<Core::ActionQueueSystem>()->AddAction(*this, 0); });
}

int OfferDisplaySystem::GetOfferPopUpShowCount(int offerId) {
    return StoredSettings::GetInt(ShowCountKey(offerId));
}

void OfferDisplaySystem::IncreaseOfferPopUpShowCount(int offerId) {
    StoredSettings::SetInt(ShowCountKey(offerId), GetOfferPopUpShowCount(offerId) + 1);
    StoredSettings::Flush();
}

// Never over another offer's pop-up: the first-time offer then waits for a later level.
void OfferDisplaySystem::StartAction() {
    const Ref<AutomaticDisplayOfferPopupSystem> popups = SystemProvider::Get<AutomaticDisplayOfferPopupSystem>();
    // Ending here leaves the count untouched, which is what keeps the offer due at a later level.
    if (popups && popups->IsPopupOpen()) return OnActionFinished();
    for (const Ref<AOfferDefinition>& offer :
         SystemProvider::Get<Offers::OfferSystem>()->GetAllOffersWithExtension<Offers::OfferFTUEPopUpExtension>()) {
        if (Offers::OfferSystem::IsConditionMet(*offer) && GetOfferPopUpShowCount(offer->Id()) == 0)
            return ShowOfferPopUp(*offer);
    }
    OnActionFinished();
}

// The level waits for this pop-up: whatever keeps it from showing lets the level go on.
void OfferDisplaySystem::ShowOfferPopUp(Velmor::DynamicOffers::Offer offerRef) {
    const Ref<AOfferDefinition> offer = offerRef.Resolve();
    const auto extension = offer ? offer->TryGetExtension<Velmor::UI::PopupOfferExtension>() : nullptr;
    const Ref<AutomaticDisplayOfferPopupSystem> popups = SystemProvider::Get<AutomaticDisplayOfferPopupSystem>();
    if (!extension || !popups) {
        Log::Warning("The first-time offer {} has no pop-up to show", offerRef.GetName());
        return HandleClosePopup();
    }
    // Calls the base class directly, so the availability system is not told of this pop-up; the
    // stored count is what keeps it from coming again.
    popups->Velmor::UI::DisplayOfferPopupSystem::OpenPopup(*offer, *extension, {}, [this] { HandleClosePopup(); });
    // The count rises only through this signal. Without it the offer would come back at each
    // normal level.
    Velmor::Core::SignalBus<OfferPopUpOpenedSignal>::Dispatch({.OfferDefinition = offer});
}

void OfferDisplaySystem::HandleOfferPopUpOpened(const OfferPopUpOpenedSignal& signal) {
    // The offer is used unchecked, so whoever dispatches the signal must fill it in.
    IncreaseOfferPopUpShowCount(signal.OfferDefinition->Id());
}

void OfferDisplaySystem::HandleClosePopup() {
    // ShowOfferPopUp is public and can run outside an action; then there is nothing to finish.
    if (IsActionRunning()) OnActionFinished();
}

}
