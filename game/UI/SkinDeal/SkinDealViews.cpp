/*
 * Drives the skin deal's button and its panel, both from the one SkinDealSystem found in the
 * scene. The button follows whether there is an offer and activates the panel's entity; the panel
 * then sets up its own content when enabled. Both rewrite their countdown every frame.
 */
#include "game/UI/SkinDeal/SkinDealViews.h"

#include "engine/Scene/Scene.h"

namespace Ostrand::UI {

using namespace Engine;
using SkinDeal::SkinDealSystem;

ENGINE_TYPE(SkinDealButtonView, Component);
ENGINE_TYPE(SkinDealView, Component);

void SkinDealButtonView::Describe(TypeBuilder<SkinDealButtonView>& type) {
    type.Field("timerText", &SkinDealButtonView::timerText).Field("button", &SkinDealButtonView::button);
}

void SkinDealButtonView::OnCreate() {
    _dealSystem = Scenes::Find<SkinDealSystem>(EInclude::Inactive);
    _dealSystem->OnOfferChanged.Subscribe(this, &SkinDealButtonView::UpdateOffer);
    button->OnClick.Subscribe(this, [] {
        // The search includes inactive objects because a closed panel has its entity switched off.
        // Without a panel in the scene the press does nothing.
        if (const Ref<SkinDealView> panel = Scenes::Find<SkinDealView>(EInclude::Inactive))
            panel->GetEntity().SetActive(true);
    });
    UpdateOffer();
}

void SkinDealButtonView::UpdateOffer() {
    GetEntity().SetActive(_dealSystem->HasOffer());
}

void SkinDealButtonView::OnFrame() {
    timerText->SetText(SkinDealSystem::FormatCountdown(_dealSystem->RemainingOfferTime()));
    // Checked each frame as well as on the event, so the button also goes when an offer merely
    // runs out of time.
    UpdateOffer();
}

void SkinDealView::Describe(TypeBuilder<SkinDealView>& type) {
    type.Field("timerText", &SkinDealView::timerText)
        .Field("claimButton", &SkinDealView::claimButton)
        .Field("closeButton", &SkinDealView::closeButton)
        .Field("skinName", &SkinDealView::skinName);
}

void SkinDealView::OnCreate() {
    _dealSystem = Scenes::Find<SkinDealSystem>(EInclude::Inactive);
    _dealSystem->OnOfferChanged.Subscribe(this, &SkinDealView::UpdateOffer);
    claimButton->OnClick.Subscribe(this, [this] { _dealSystem->TryClaimOffer(); });
    closeButton->OnClick.Subscribe(this, [this] { Show(false); });
}

void SkinDealView::OnEnable() {
    // The button only activates the entity, so the preview and the name are set from here. If
    // there is no offer by then, the panel closes itself again.
    UpdateOffer();
}

void SkinDealView::UpdateOffer() {
    Show(_dealSystem->HasOffer());
}

// Past its time the panel stays, at 0:00, until it is closed; a claim then does nothing.
void SkinDealView::Show(bool show) {
    GetEntity().SetActive(show);
    // The preview goes on and off with the panel, so closing it also ends the preview.
    _dealSystem->ShowPreview(show);
    // The skin is read only when showing, so Show(true) needs a current offer; UpdateOffer ensures
    // that by passing HasOffer.
    if (show && skinName) skinName->SetText(_dealSystem->OfferedSkin()->Name());
}

void SkinDealView::OnFrame() {
    timerText->SetText(SkinDealSystem::FormatCountdown(_dealSystem->RemainingOfferTime()));
}

}
