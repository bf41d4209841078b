#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/UI/OfferPopup/OfferPopup.h"

namespace Ostrand::UI {

/// The store subscription on an offer's card: its daily rewards, with a lock on what the kitten's care adds before the
/// kitten is rescued. Buying goes straight to the store.
class SubscriptionOfferPopup final : public Velmor::UI::OfferPopup {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionOfferPopup>& type);

private:
    void OnInitialize(const Velmor::DynamicOffers::AOfferDefinition& offer) override;
    void HandleBuyOffer() override;

    std::vector<Engine::Ref<Engine::Label>> rewardAmounts;
    std::vector<Engine::Ref<Engine::Entity>> lockedIcons;
};

}
