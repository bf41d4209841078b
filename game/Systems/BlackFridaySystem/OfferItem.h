#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/BlackFridaySystem/BlackFridayOfferItemData.h"

namespace Ostrand::BlackFriday {

/// One row of the sale: what the offer gives, its old price crossed out, its sale price and a buy button.
class OfferItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferItem>& type);

    const BlackFridayOfferItemData& OfferItemData() const { return *offerItemData; }
    void SetOfferItemData(const BlackFridayOfferItemData& data) { offerItemData = &data; }
    /// Shown only to the players whom it suits: an offer with no-ads to those without it, one without to those who
    /// have it; and hidden once any of its cosmetics is owned.
    void UpdateItemUI(bool noAdsUnlocked);
    void UpdatePrice();

private:
    void OnCreate() override;

    Engine::Ref<const BlackFridayOfferItemData> offerItemData;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Label> newPrice;
    Engine::Ref<Engine::Label> previousPrice;
    Engine::Ref<Engine::Label> discountPercentage;
};

}
