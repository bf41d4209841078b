/*
 * Draws one closet item and passes its taps on. Initialize binds the cosmetic and the listener and
 * sets the parts that stay fixed; SetState then stores a whole state and redraws the rest from it.
 * Taps do not change that state here: the listener decides and sends a new one back.
 */
#include "game/UI/Closet/CosmeticsMenuItem.h"

#include "game/Notifiers/NotifierCategories.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(CosmeticsMenuItem, Component);

// Both flags are false, so it brings up neither the level text nor the unlock button.
const LevelRequirement LevelRequirement::None{};

void CosmeticsMenuItem::Describe(TypeBuilder<CosmeticsMenuItem>& type) {
    type.Field("cosmeticImage", &CosmeticsMenuItem::cosmeticImage)
        .Field("rewardedButton", &CosmeticsMenuItem::rewardedButton)
        .Field("newNotifier", &CosmeticsMenuItem::newNotifier)
        .Field("premiumBanner", &CosmeticsMenuItem::premiumBanner)
        .Field("vipBanner", &CosmeticsMenuItem::vipBanner)
        .Field("mainBackgroundImage", &CosmeticsMenuItem::mainBackgroundImage)
        .Field("mainBackgroundPremiumColor", &CosmeticsMenuItem::mainBackgroundPremiumColor)
        .Field("mainBackgroundDefaultColor", &CosmeticsMenuItem::mainBackgroundDefaultColor)
        .Field("lockedOverlay", &CosmeticsMenuItem::lockedOverlay)
        .Field("lockedStaticText", &CosmeticsMenuItem::lockedStaticText)
        .Field("lockedDynamicText", &CosmeticsMenuItem::lockedDynamicText)
        .Field("levelText", &CosmeticsMenuItem::levelText)
        .Field("selectedOverlay", &CosmeticsMenuItem::selectedOverlay)
        .Field("selectButton", &CosmeticsMenuItem::selectButton)
        .Field("eventIndicator", &CosmeticsMenuItem::eventIndicator)
        .Field("equipButton", &CosmeticsMenuItem::equipButton)
        .Field("equippedIndicator", &CosmeticsMenuItem::equippedIndicator);
}

void CosmeticsMenuItem::OnCreate() {
    selectButton->OnClick.Subscribe(this, [this] {
        // Selecting or equipping clears the new mark; the unlock tap below leaves it alone.
        ClearNotifier();
        // The listener is null until Initialize has run, so no tap may come before that.
        _listener->HandleItemSelectClick(*this);
    });
    equipButton->OnClick.Subscribe(this, [this] {
        ClearNotifier();
        _listener->HandleItemEquipClick(*this);
    });
    rewardedButton->OnClick.Subscribe(this, [this] { _listener->HandleItemUnlockClick(*this); });
}

void CosmeticsMenuItem::Initialize(Core::CosmeticRef cosmetic, ICosmeticMenuItemListener& listener) {
    _cosmetic = cosmetic;
    _listener = &listener;
    const bool isTrail = static_cast<bool>(cosmetic.As<Core::TrailDefinition>());
    // The notifier is keyed by category and cosmetic name; the closet clears these same two
    // categories when it closes.
    if (newNotifier)
        newNotifier->Setup(
            std::string(isTrail ? Core::NotifierCategories::NewTrails : Core::NotifierCategories::NewSkins),
            cosmetic->Name());
    cosmeticImage->SetSprite(cosmetic->Sprite());
    if (premiumBanner) premiumBanner->SetActive(cosmetic->IsPremium());
    if (vipBanner) vipBanner->SetActive(cosmetic->IsVIP());
    // Any cosmetic that is not normal gets the premium paint.
    if (mainBackgroundImage)
        mainBackgroundImage->SetPaint(cosmetic->IsNormal() ? mainBackgroundDefaultColor : mainBackgroundPremiumColor);
}

void CosmeticsMenuItem::SetState(const CosmeticItemState& state) {
    _state = state;
    UpdateState();
}

void CosmeticsMenuItem::ClearNotifier() {
    if (newNotifier) newNotifier->ClearNotifier();
}

void CosmeticsMenuItem::UpdateState() {
    const LevelRequirement& requirement = _state.levelRequirement;
    const bool waitsForLevel = requirement.HasRequirement && !requirement.IsComplete;
    // A locked item shows one of three things: the static text without a requirement, the level
    // text while the level is still ahead, or the unlock button once it is passed. A trail with
    // required index 9 shows level 10, and its button appears from current index 10.
    lockedStaticText->SetActive(_state.isLocked && !requirement.HasRequirement);
    lockedDynamicText->GetEntity().SetActive(_state.isLocked && waitsForLevel);
    if (waitsForLevel) lockedDynamicText->SetKey(levelText, {{"LEVEL", Json(requirement.RequiredLevelNumber())}});
    lockedOverlay->SetActive(_state.isLocked);
    rewardedButton->GetEntity().SetActive(_state.isLocked && requirement.IsComplete);
    selectedOverlay->SetActive(_state.isSelected);
    selectButton->SetInteractable(_state.IsSelectable());
    // Needs the cosmetic, so Initialize must come before the first SetState.
    if (eventIndicator) eventIndicator->SetActive(_cosmetic->IsEvent());
    equippedIndicator->SetActive(_state.isEquipped);
    equipButton->GetEntity().SetActive(_state.IsEquippable());
}

}
