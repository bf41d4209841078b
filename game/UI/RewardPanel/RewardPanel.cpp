/*
 * Presents one reward at a time on a panel that fades in and out. An Init method clears what the
 * last reward left, records the new one in _cosmetic, _rewardAmount and _rewardText, and starts a
 * routine that goes straight to the reward or through a mystery box first. The routine turns that
 * state into an icon, a label or a dressed cat, and ends by showing the buttons. Equipping or
 * declining calls Hide, which fades the panel out; its deactivation runs OnDisable and so clears
 * everything.
 */
#include "game/UI/RewardPanel/RewardPanel.h"

#include "engine/Core/Async/Wait.h"
#include "framework/Rewards/AVisualRewardDefinition.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Generated/Tracking/Vocabulary.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/CustomizationSystem/CustomizationRewards.h"

namespace Ostrand::UI {

using namespace Engine;
using namespace Ostrand::Core;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(RewardScreenTitle, Component);
ENGINE_TYPE(RewardPanel, Velmor::Core::SingletonBehaviour<RewardPanel>);

namespace {

constexpr float FadeTime = 0.2f;
constexpr float ContentDelay = 0.3f;
constexpr float AutoOpenDelay = 1;

}

void RewardScreenTitle::Describe(TypeBuilder<RewardScreenTitle>& type) {
    type.Field("defaultKey", &RewardScreenTitle::defaultKey)
        .Field("itemKey", &RewardScreenTitle::itemKey)
        .Field("skinKey", &RewardScreenTitle::skinKey)
        .Field("trailKey", &RewardScreenTitle::trailKey)
        .Field("title", &RewardScreenTitle::title);
}

void RewardScreenTitle::SetTitle(ERewardType type) {
    switch (type) {
    case ERewardType::Item: return title->SetKey(itemKey);
    case ERewardType::Skin: return title->SetKey(skinKey);
    case ERewardType::Trail: return title->SetKey(trailKey);
    default: return title->SetKey(defaultKey);
    }
}

void RewardPanel::Describe(TypeBuilder<RewardPanel>& type) {
    type.Field("titleLabel", &RewardPanel::titleLabel)
        .Field("canvas", &RewardPanel::canvas)
        .Field("preferRenderImage", &RewardPanel::preferRenderImage)
        .Field("playerRenderImage", &RewardPanel::playerRenderImage)
        .Field("openBoxButtonShowDelay", &RewardPanel::openBoxButtonShowDelay)
        .Field("endButtonsShowDelay", &RewardPanel::endButtonsShowDelay)
        .Field("claimButton", &RewardPanel::claimButton)
        .Field("openBoxButton", &RewardPanel::openBoxButton)
        .Field("equipButton", &RewardPanel::equipButton)
        .Field("dontEquipButton", &RewardPanel::dontEquipButton)
        .Field("mysteryBoxVisuals", &RewardPanel::mysteryBoxVisuals)
        .Field("mysteryBoxController", &RewardPanel::mysteryBoxController)
        .Field("delayAfterBoxOpen", &RewardPanel::delayAfterBoxOpen)
        .Field("defaultVisuals", &RewardPanel::defaultVisuals)
        .Field("rewardIcon", &RewardPanel::rewardIcon)
        .Field("panelParent", &RewardPanel::panelParent)
        .Field("amountLabel", &RewardPanel::amountLabel)
        .Field("noteLabel", &RewardPanel::noteLabel);
    type.Method("HandleOpenBoxClick", &RewardPanel::HandleOpenBoxClick)
        .Method("HandleEquipClick", &RewardPanel::HandleEquipClick)
        .Method("HandleDontEquipClick", &RewardPanel::HandleDontEquipClick);
}

RewardPanel& RewardPanel::Show(bool instant, std::function<void()> closeCallback) {
    Tween::KillAll(*panelParent);
    panelParent->SetLocalScale(Vec3(0));
    // The scaling takes no time, so the content does not grow: it stays at scale 0 for 0.3 seconds
    // and then appears whole, when the 0.2 second fade is already over.
    Tween::ScaleTo(*panelParent, 1, 0).Delay(ContentDelay);

    SetShown(true);
    Fade(1);
    // Only the fade is skipped; the delay of the content still applies.
    if (instant) _fadeTween.Complete();
    _closeCallback = std::move(closeCallback);
    return *this;
}

void RewardPanel::InitReward(const Velmor::Rewards::ARewardDefinition& reward, const RewardScreenVisuals& visuals,
                             bool autoOpen) {
    ClearVisuals();
    if (const auto* item = dynamic_cast<const ItemRewardDefinition*>(&reward)) {
        titleLabel->SetTitle(ERewardType::Item);
        rewardIcon->SetSprite(item->RewardImage());
        _rewardAmount = item->Amount();
    } else if (const auto* prize = dynamic_cast<const ACosmeticRewardDefinition*>(&reward)) {
        SetCosmetic(prize->Cosmetic().Resolve());
        // Comes after SetCosmetic, which sets a title of its own, so that the definition's type
        // has the last word.
        titleLabel->SetTitle(prize->Type());
    } else if (const auto* outfit =
                   dynamic_cast<const Customization::APetCareCustomizationRewardDefinition*>(&reward)) {
        titleLabel->SetTitle(ERewardType::Item);
        // If the piece does not resolve, icon and text stay cleared and ShowRewardVisuals hides
        // both.
        if (const Ref<Customization::ACustomizationItemData> piece = outfit->Customization().Resolve()) {
            rewardIcon->SetSprite(piece->GetIcon());
            _rewardText = piece->DisplayName;
        }
    } else {
        // Coins, food and the like say themselves what they are and how many.
        titleLabel->SetTitle(ERewardType::Item);
        if (const auto* withIcon = dynamic_cast<const Velmor::Rewards::IRewardIconProvider*>(&reward))
            rewardIcon->SetSprite(withIcon->Icon().Load());
        if (const auto* withTitle = dynamic_cast<const Velmor::Rewards::IRewardTitleAssigner*>(&reward)) {
            withTitle->AssignRewardTitle(0, *amountLabel);
            // Read back from the label because ShowRewardVisuals writes the label anew from
            // _rewardText; without this the title would be lost.
            _rewardText = amountLabel->PlainText();
        }
    }
    // A cosmetic comes out of a box here whatever container is asked for; other rewards do so only
    // if it is Box.
    const bool isBoxed = visuals.container == ERewardScreenContainer::Box || _cosmetic;
    Run(isBoxed ? PlayMysteryBoxFlow(visuals, autoOpen) : PlayDefaultFlow());
}

void RewardPanel::InitMysteryBoxReward(CosmeticRef cosmetic, const RewardScreenVisuals& visuals) {
    ClearVisuals();
    SetCosmetic(cosmetic);
    Run(PlayMysteryBoxFlow(visuals, false));
}

void RewardPanel::InitDefaultReward(CosmeticRef cosmetic) {
    ClearVisuals();
    SetCosmetic(cosmetic);
    // SetCosmetic gives an icon to trails only, so it is set here for skins as well. The cosmetic
    // must not be null.
    rewardIcon->SetSprite(cosmetic->Sprite());
    Run(PlayDefaultFlow());
}

void RewardPanel::SetNote(const LocalizedString& key) {
    noteLabel->SetKey(key);
    noteLabel->GetEntity().SetActive(true);
}

void RewardPanel::OnCreate() {
    SingletonBehaviour::OnCreate();
    mysteryBoxController->OnBoxOpened.Subscribe(this, [this] { _boxState = EBoxState::Open; });
    Hide();
}

// The callback and the closed event go out as the fade starts, not when it ends. OnCreate hides
// the panel this way too, so the event is also raised once then.
void RewardPanel::Hide() {
    Fade(0);
    // Deactivating any sooner would run OnDisable and clear the reward while the panel is still
    // visible.
    _fadeTween.OnComplete(this, [this] { SetShown(false); });
    // Emptied before the call, so that the callback runs once and may itself call Show with a new
    // one.
    if (const auto callback = std::exchange(_closeCallback, {})) callback();
    UIRewardScreenEvents::OnScreenClosed();
}

void RewardPanel::Fade(float alpha) {
    _fadeTween.Kill();
    _fadeTween = Tween::To(*canvas, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, FadeTime);
}

void RewardPanel::SetShown(bool isShown) {
    GetEntity().SetActive(isShown);
    canvas->SetInteractable(isShown);
    canvas->SetBlocksTaps(isShown);
}

void RewardPanel::ClearVisuals() {
    // Comes first: a routine still waiting from an earlier Init would otherwise show its buttons
    // over the new reward.
    StopRoutines();
    titleLabel->SetTitle(ERewardType::None);
    // Left at Open, this would let the wait for the next box end at once.
    _boxState = EBoxState::Closed;
    _rewardAmount = 0;
    _rewardText.clear();
    _cosmetic = nullptr;
    rewardIcon->SetSprite(nullptr);
    rewardIcon->GetEntity().SetActive(false);
    amountLabel->GetEntity().SetActive(false);
    noteLabel->GetEntity().SetActive(false);
    for (const Ref<Entity>& part : {playerRenderImage, defaultVisuals, mysteryBoxVisuals, claimButton, openBoxButton,
                                    equipButton, dontEquipButton})
        part->SetActive(false);
    mysteryBoxController->ClearVisuals();
}

void RewardPanel::SetCosmetic(CosmeticRef cosmetic) {
    const bool isTrail = static_cast<bool>(cosmetic.As<TrailDefinition>());
    // A skin gets no sprite here, and unless InitDefaultReward adds one, ShowRewardVisuals shows
    // it on the cat instead.
    if (isTrail) rewardIcon->SetSprite(cosmetic->Sprite());
    titleLabel->SetTitle(isTrail ? ERewardType::Trail : ERewardType::Skin);
    _cosmetic = cosmetic;
}

Routine RewardPanel::PlayDefaultFlow() {
    ShowRewardVisuals(ERewardScreenContainer::Empty);
    co_await Seconds(endButtonsShowDelay);
    ShowAppropriateButtons();
}

// The visuals are taken by value because the routine outlives the call, while InitReward holds
// them only by reference.
Routine RewardPanel::PlayMysteryBoxFlow(RewardScreenVisuals visuals, bool autoOpen) {
    // With nothing to dress it, the box would never appear, and so never open.
    if (_cosmetic || visuals.ValidCustomBox()) {
        mysteryBoxVisuals->SetActive(true);
        mysteryBoxController->Setup(_cosmetic, visuals);
        co_await Seconds(autoOpen ? AutoOpenDelay : openBoxButtonShowDelay);
        autoOpen ? HandleOpenBoxClick() : openBoxButton->SetActive(true);
        co_await Until([this] { return _boxState == EBoxState::Open; });
    }
    ShowRewardVisuals(ERewardScreenContainer::Box);
    // The reward is already on view; both delays hold back only the buttons. With the default
    // fields that is 0 + 1 = 1 second.
    co_await Seconds(delayAfterBoxOpen + endButtonsShowDelay);
    ShowAppropriateButtons();
}

void RewardPanel::ShowRewardVisuals(ERewardScreenContainer container) {
    // A cosmetic is shown as an icon only if it has a sprite and preferRenderImage is off;
    // otherwise the cat wears it.
    const bool showsIcon = !_cosmetic || (rewardIcon->GetSprite() && !preferRenderImage);
    defaultVisuals->SetActive(container == ERewardScreenContainer::Empty);
    rewardIcon->GetEntity().SetActive(showsIcon && rewardIcon->GetSprite());
    // An amount of 5 reads "+5"; at 0 the text is used, and if that is empty too the label is
    // hidden.
    amountLabel->SetText(_rewardAmount > 0 ? fmt::format("+{}", _rewardAmount) : _rewardText);
    amountLabel->GetEntity().SetActive(!amountLabel->PlainText().empty());
    if (showsIcon) return;

    playerRenderImage->SetActive(true);
    const Ref<CosmeticsSystem> cosmetics = SystemProvider::Get<CosmeticsSystem>();
    const SkinRef skin = _cosmetic.As<SkinDefinition>();
    const TrailRef trail = _cosmetic.As<TrailDefinition>();
    // The preview is given both a skin and a trail, so the half that _cosmetic is not comes from
    // the defaults: a trail is shown on the default skin.
    UIPreviewPlayerEvents::OnShowPreview(
        UICosmeticShowArgs::Fast(skin ? skin : cosmetics->DefaultSkin(), trail ? trail : cosmetics->DefaultTrail()));
}

void RewardPanel::ShowAppropriateButtons() {
    claimButton->SetActive(!_cosmetic);
    equipButton->SetActive(static_cast<bool>(_cosmetic));
    dontEquipButton->SetActive(static_cast<bool>(_cosmetic));
}

void RewardPanel::HandleOpenBoxClick() {
    openBoxButton->SetActive(false);
    mysteryBoxController->OpenMysteryBox();
    _boxState = EBoxState::Opening;
}

void RewardPanel::HandleEquipClick() {
    if (_cosmetic) SystemProvider::Get<CosmeticsSystem>()->EquipCosmetic(_cosmetic);
    Hide();
}

void RewardPanel::HandleDontEquipClick() {
    // Read before Hide, whose callback may start another reward and clear _cosmetic. False stands
    // for a trail, and for no cosmetic too.
    const bool isSkin = static_cast<bool>(_cosmetic.As<SkinDefinition>());
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00067,
                                       {.Feature = Tracking::EventFeatures::EquipMaybeLater(isSkin),
                                        .Action = Tracking::EventActions::EquipMaybeLater(isSkin)});
    Hide();
}

}
