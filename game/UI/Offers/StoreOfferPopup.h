#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/UI/OfferPopup/OfferPopup.h"

namespace Ostrand::UI {

/// An offer's card that, for an offer sold at a discount, shows the cut on a badge and the regular price crossed out,
/// as the buttons that open it promise.
class StoreOfferPopup final : public Velmor::UI::OfferPopup {
public:
    static void Describe(Engine::TypeBuilder<StoreOfferPopup>& type);

private:
    /// The regular price too comes from the store.
    void OnPriceApplied(const Velmor::DynamicOffers::AOfferDefinition& offer) override;

    /// Each shows and hides with its parent.
    Engine::Ref<Engine::Label> discountText;
    Engine::Ref<Engine::Label> regularPrice;
};

}
