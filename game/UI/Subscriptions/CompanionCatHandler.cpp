/*
 * Switches the follower on when a cat is adopted and the benefit is active, and off when either
 * fails. The benefit signal, the adoption event and the club's status all lead to `Refresh`, which
 * works out the answer anew and acts only when it differs from the last.
 */
#include "game/UI/Subscriptions/CompanionCatHandler.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "game/UI/Subscriptions/SubscriptionSelectionController.h"

namespace Ostrand::Subscriptions {

using namespace Engine;
using Velmor::Core::SignalReceiver;

ENGINE_TYPE(CompanionCatHandler, Component);

void CompanionCatHandler::Describe(TypeBuilder<CompanionCatHandler>& type) {
    type.Field("companion", &CompanionCatHandler::companion)
        .Field("followKittyBenefit", &CompanionCatHandler::followKittyBenefit)
        .Attribute(SignalReceiver(&CompanionCatHandler::OnBenefitChanged));
}

void CompanionCatHandler::OnCreate() {
    Velmor::Core::SignalBus<GameBenefitChangedSignal>::Subscribe(this);
    SubscriptionEvents::OnCatAdopted.Subscribe(this, [this](CatSelectionData) { Refresh(); });
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance())
        club->SubscriptionStatusChanged().Subscribe(this, [this](bool) { Refresh(); });
    Refresh();
}

void CompanionCatHandler::OnBenefitChanged(const GameBenefitChangedSignal& signal) {
    // The signal is shared by the benefits, so those with another ID are passed over.
    if (signal.BenefitId == followKittyBenefit->BenefitID()) Refresh();
}

void CompanionCatHandler::Refresh() {
    const bool follows = SubscriptionSelectionController::IsPersistentAdopted() && followKittyBenefit->IsActive();
    // The exchange stores the new answer and returns the old one. As the field starts false,
    // `Dispose` runs only after an `Initialize`.
    if (follows == std::exchange(_isFollowing, follows)) return;
    if (follows) {
        companion->GetEntity().SetActive(true);
        companion->Initialize();
    } else {
        companion->Dispose();
        companion->GetEntity().SetActive(false);
    }
}

}
