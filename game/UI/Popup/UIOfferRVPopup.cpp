/*
 * Answers the offer: Watch reports success from the rewarded advert's callback, declining reports
 * failure, and both carry the offered reward back.
 */
#include "game/UI/Popup/UIOfferRVPopup.h"

#include "game/Ads/AdsHelper.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(UIOfferRVPopup, AScreenPopup<UIOfferRVPopup, RVPopupData, RVPopupCallback>);

void UIOfferRVPopup::Describe(TypeBuilder<UIOfferRVPopup>& type) {
    type.Method("Watch", &UIOfferRVPopup::Watch).Method("Decline", &UIOfferRVPopup::Decline);
}

void UIOfferRVPopup::Watch() {
    Ads::AdsHelper::ShowRewardedVideo(this, Data().EventPlacement, [this] { Answer(true); });
}

void UIOfferRVPopup::Answer(bool isSuccess) {
    // Filled before Hide, whose ending sends it through OnClose.
    CallbackData = {{isSuccess}, Data().Reward};
    Hide();
}

}
