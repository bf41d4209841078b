/*
 * Runs the win screen, which counts up the level's coins, advances the skin progress bar and, when
 * the bar is full, offers the mystery box. OnEnable resets the state and adds progress; the answer
 * returns through SkinProgressEvents and drives AnimateProgress, which picks the animator's path.
 * Box buttons ask SkinProgressionSystem for the skin, and HandleSkinUnlock reacts once it is
 * granted. Three flags steer the button handlers: a box waiting to open, a skin claimed and the
 * panel finished. The routes out to the next level end in Finish.
 */
#include "game/UI/LevelEnd/LevelSuccessPanel.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Ui/UiRect.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Qvn/CustomYields/Lerp.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/ExperienceReworkRemoteConfigParameter.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/UI/Economy/FlyingBonusUI.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Ostrand::UI {

using namespace Engine;
using namespace Ostrand::Core;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(LevelSuccessPanel, UIGroup);

namespace {

const AnimationId ShowButton("ShowButton");
const AnimationId UnlockComplete("UnlockComplete");
const AnimationId OutOfContent("OutOfContent");
const AnimationId Claimed("Claimed");
const AnimationId IsCoinRewardClaimed("isCoinRewardClaimed");
const AnimationId IsEconomyFeatureEnabled("isEconomyFeatureEnabled");
const AnimationId IsDoubleCoinRvEnabled("isDoubleCoinRvEnabled");

constexpr const char* CoinSprite = "<sprite index=0>";

}

void LevelSuccessPanel::Describe(TypeBuilder<LevelSuccessPanel>& type) {
    type.Base<UIGroup>()
        .Field("unlockButton", &LevelSuccessPanel::unlockButton)
        .Field("refuseButton", &LevelSuccessPanel::refuseButton)
        .Field("continueButton", &LevelSuccessPanel::continueButton)
        .Field("defaultContinueButton", &LevelSuccessPanel::defaultContinueButton)
        .Field("fullScreenContinueButton", &LevelSuccessPanel::fullScreenContinueButton)
        .Field("doubleCoinButton", &LevelSuccessPanel::doubleCoinButton)
        .Field("equipButton", &LevelSuccessPanel::equipButton)
        .Field("dontEquipButton", &LevelSuccessPanel::dontEquipButton)
        .Field("mysteryBoxPurchaseButton", &LevelSuccessPanel::mysteryBoxPurchaseButton)
        .Field("progressText", &LevelSuccessPanel::progressText)
        .Field("doubleCoinText", &LevelSuccessPanel::doubleCoinText)
        .Field("gainedCoinText", &LevelSuccessPanel::gainedCoinText)
        .Field("purchaseButtonCostText", &LevelSuccessPanel::purchaseButtonCostText)
        .Field("animator", &LevelSuccessPanel::animator)
        .Field("goodJobTxt", &LevelSuccessPanel::goodJobTxt)
        .Field("eventBg", &LevelSuccessPanel::eventBg)
        .Field("progressBar", &LevelSuccessPanel::progressBar)
        .Field("mysteryBoxController", &LevelSuccessPanel::mysteryBoxController)
        .Field("localizedGetText", &LevelSuccessPanel::localizedGetText)
        .Field("tutorialCompletedText", &LevelSuccessPanel::tutorialCompletedText)
        .Field("coinSound", &LevelSuccessPanel::coinSound)
        .Field("flyingCoinTemplate", &LevelSuccessPanel::flyingCoinTemplate)
        .Field("flyingCoinStart", &LevelSuccessPanel::flyingCoinStart)
        .Field("flyingCoinTarget", &LevelSuccessPanel::flyingCoinTarget)
        .Field("progressBarLerpDuration", &LevelSuccessPanel::progressBarLerpDuration)
        .Field("delayAfterBoxOpen", &LevelSuccessPanel::delayAfterBoxOpen)
        .Field("coinCountSeconds", &LevelSuccessPanel::coinCountSeconds);
    type.Method("ShowSkinUnlockPanelImmediately", &LevelSuccessPanel::ShowSkinUnlockPanelImmediately)
        .Method("SetEventTheme", &LevelSuccessPanel::SetEventTheme)
        .Method("SetRegularTheme", &LevelSuccessPanel::SetRegularTheme);
}

void LevelSuccessPanel::StartAction() {
    Show();
}

void LevelSuccessPanel::SetGoodJobTextVisibility(bool isVisible) {
    if (goodJobTxt) goodJobTxt->SetActive(isVisible);
}

void LevelSuccessPanel::ShowSkinUnlockPanelImmediately() {
    animator->SetTrigger(UnlockComplete);
}

void LevelSuccessPanel::SetEventTheme() {
    if (eventBg) eventBg->SetActive(true);
}

void LevelSuccessPanel::SetRegularTheme() {
    if (eventBg) eventBg->SetActive(false);
}

void LevelSuccessPanel::OnCreate() {
    UIGroup::OnCreate();
    // The three continue buttons are optional and share one handler; the buttons subscribed below
    // are used unchecked and must be assigned in the layout.
    for (const Ref<Button>& button : {continueButton, defaultContinueButton, fullScreenContinueButton})
        if (button) button->OnClick.Subscribe(this, &LevelSuccessPanel::HandleContinue);
    unlockButton->OnClick.Subscribe(this, &LevelSuccessPanel::HandleUnlockWithRv);
    refuseButton->OnClick.Subscribe(this, &LevelSuccessPanel::HandleRefuse);
    dontEquipButton->OnClick.Subscribe(this, &LevelSuccessPanel::HandleDontEquip);
    equipButton->OnClick.Subscribe(this, &LevelSuccessPanel::HandleEquip);
    doubleCoinButton->OnClick.Subscribe(this, &LevelSuccessPanel::HandleDoubleCoins);
    mysteryBoxPurchaseButton->OnClick.Subscribe(this, &LevelSuccessPanel::HandlePurchase);
    // Kept for the panel's life. OnEnable and the handlers use it without a null check, so this
    // must have run before the panel is enabled.
    _economySystem = SystemProvider::Get<Economy::EconomySystem>();
}

// The panel can be shown for more than one win, so whatever an earlier win left behind is reset
// here before new progress is added.
void LevelSuccessPanel::OnEnable() {
    UIGroup::OnEnable();
    SetRaycastBlockerActivation(false);
    _isBoxPendingOpen = false;
    _isSkinClaimed = false;
    _isFinished = false;
    // A box claimed on an earlier win switched these off; the price decides the purchase button once the box shows.
    for (const Ref<Button>& button : BoxButtons()) button->SetInteractable(true);

    // The win has paid the coins that the panel counts up.
    if (_economySystem->IsFeatureEnabled()) {
        // The label on the advert button shows the advert's own reward, while the count runs from
        // 0 to the plain one.
        const int amount = _economySystem->GetLevelEndReward().amount;
        doubleCoinText->SetText(
            fmt::format("{}{}{}", localizedGetText.Get(), CoinSprite, _economySystem->GetLevelEndRewardRv().amount));
        CountCoinsUp(0, amount);
    } else {
        gainedCoinText->GetEntity().SetActive(false);
    }

    const int progression = ProgressProviderUtility::MainProgression();
    // An equality, not a threshold: if the configured level is 5, the text shows at progression 5
    // and is hidden at 4 and 6.
    tutorialCompletedText->SetActive(
        progression == ExperienceReworkRemoteConfigParameter::QuestReworkConfig().LevelEndPanelEnableLevel);
    if (const auto levelManager = Velmor::LevelManagement::LevelManagerUtility::LevelManager())
        levelManager->UnloadCurrentLevel();

    // Subscribed before AddProgress below, since an event raised during that call would otherwise
    // find no listener and the bar would not move.
    SkinProgressEvents::OnProgressChange.SubscribeWhileEnabled(this, &LevelSuccessPanel::HandleProgressChange);
    SkinProgressEvents::OnUnlockSkin.SubscribeWhileEnabled(this, &LevelSuccessPanel::HandleSkinUnlock);
    SkinProgressEvents::OnOutOfContent.SubscribeWhileEnabled(this, &LevelSuccessPanel::HandleOutOfContent);
    mysteryBoxController->OnBoxOpened.SubscribeWhileEnabled(this, &LevelSuccessPanel::HandleBoxOpened);

    const Ref<SkinProgressionSystem> skins = SkinProgressionSystem::Instance();
    // Read before progress is added, so a skin is already known if an unlock arrives first;
    // HandleProgressChange reads it again.
    _skinToUnlock = skins->NextUnlock();
    // The cat that escaped stands on the card in the skin it wears, until a full bar's box takes its place.
    PreviewWornSkin();
    skins->AddProgress();
}

void LevelSuccessPanel::OnDisable() {
    UIGroup::OnDisable();
    // Stops a count still under way from writing to the label of a hidden panel.
    _coinCount.Kill();
}

// Used twice in a win that is doubled. With a reward of 50 the first call counts 0 to 50, the
// second 50 to 100, and each sends off a flying "+50", because the flying label carries the
// difference and not the total.
void LevelSuccessPanel::CountCoinsUp(int from, int to) {
    gainedCoinText->GetEntity().SetActive(true);
    // The old count is dropped first, or two tweens would write different numbers to the same
    // label.
    _coinCount.Kill();
    gainedCoinText->SetText(fmt::format("{}{}", CoinSprite, from));
    _coinCount = Tween::Value(*this, from, to, coinCountSeconds,
                              [this](int shown) { gainedCoinText->SetText(fmt::format("{}{}", CoinSprite, shown)); });
    // Writes the exact total at the end, whatever value the last tween step showed.
    _coinCount.OnComplete(this, [this, to] { gainedCoinText->SetText(fmt::format("{}{}", CoinSprite, to)); });
    if (coinSound) coinSound->Play();
    FlyCoins(to - from);
}

void LevelSuccessPanel::FlyCoins(int amount) {
    // The flying label is decoration: without a template the count still runs.
    if (!flyingCoinTemplate) return;
    Entity& coins = Instantiate(*flyingCoinTemplate, GetEntity());
    coins.GetComponent<Label>()->SetText(fmt::format("+{}{}", CoinSprite, amount));
    const UiRect& panel = UiRect::Of(GetEntity());
    const UiRect& amountRect = UiRect::Of(gainedCoinText->GetEntity());
    // The amount sits in its own rectangle, so its centre goes through screen space into the
    // panel's coordinates before the offset is added. A centre at (0, 200) with the default offset
    // starts the flight at (280, 200).
    const Vec2 start = panel.ScreenToLocal(amountRect.LocalToScreen(amountRect.LocalRect().Center())) + flyingCoinStart;
    // The default offset is negative on both axes to land inside the corner: a corner at (540,
    // 960) gives (350, 860).
    const Vec2 end = panel.LocalRect().Max() + flyingCoinTarget;
    coins.GetComponent<FlyingBonusUI>()->StartIt(start, end, 0.9f);
}

void LevelSuccessPanel::HandleProgressChange(const ProgressBarDelta& delta) {
    // Refreshed before the animation starts, because AnimateProgress hands this skin to the box
    // when the bar is full.
    _skinToUnlock = SkinProgressionSystem::Instance()->NextUnlock();
    if (GetEntity().IsActive()) _animateProgressTask.Run(delta.from, delta.to, delta.isFull);
}

// Takes a fraction of the bar and rounds to a whole percentage, so 0.333 reads 33% and 0.666 reads
// 67%. The slider is set without notifying, so its change listeners do not take the animation for
// input.
void LevelSuccessPanel::ShowProgress(float value) {
    progressBar->SetValueWithoutNotify(value);
    progressText->SetText(fmt::format("{}%", static_cast<int>(std::lround(value * 100))));
}

// Plays the bar first, then splits: a bar that is not full brings up the continue button, and a
// full one sets up the box. A hidden bar skips only the animation, so a box can still appear
// without it.
Routine LevelSuccessPanel::AnimateProgress(float from, float to, bool isFull) {
    // The slider's parent is switched when it has one, so that whatever surrounds the bar hides
    // with it.
    Entity& bar = progressBar->GetEntity().Parent() ? *progressBar->GetEntity().Parent() : progressBar->GetEntity();
    const bool showsBar =
        MysteryBoxRemoteConfigParameter::MysteryBoxConfig().IsProgressBarEnabled &&
        ProgressProviderUtility::MainProgression() >=
            ExperienceReworkRemoteConfigParameter::QuestReworkConfig().MysteryBoxUnlockProgressStartLevel;
    bar.SetActive(showsBar);
    if (showsBar) {
        ShowProgress(from);
        // A duration of zero or less skips the wait, and the call after it puts the bar at its
        // final value in either case.
        if (progressBarLerpDuration > 0)
            co_await Qvn::CustomYields::Lerp(progressBarLerpDuration, from, to, [this](float v) { ShowProgress(v); });
        ShowProgress(to);
    }

    // Both flags are set before any trigger below, so the transitions those start can already
    // depend on them.
    animator->SetBool(IsEconomyFeatureEnabled, _economySystem->IsFeatureEnabled());
    animator->SetBool(IsDoubleCoinRvEnabled, _economySystem->IsDoubleCoinRvEnabled());
    if (!isFull) {
        animator->SetTrigger(ShowButton);
        mysteryBoxController->ClearVisuals();
        co_return;
    }

    // From here until OnBoxOpened the box can be claimed, and with the economy on, continue and
    // coin doubling leave the panel open for it.
    _isBoxPendingOpen = true;
    animator->SetTrigger(UnlockComplete);
    // A full bar with no skin has nothing to put in the box, so the panel logs the error and
    // finishes rather than hold the player at an empty one.
    if (!_skinToUnlock) {
        Log::Error("Skin progress reached 100% but CosmeticSystem found no skin to unlock!");
        co_return Finish(ENextLevelRequestSource::SkinProgressContinueButtonClick);
    }
    mysteryBoxController->Setup(_skinToUnlock);
    if (_economySystem->IsFeatureEnabled()) SetupPurchaseButton();
}

// Called again after coins are doubled, as the larger balance may now cover a box that was out of
// reach.
void LevelSuccessPanel::SetupPurchaseButton() {
    mysteryBoxPurchaseButton->SetInteractable(_economySystem->CanAffordMysteryBox());
    purchaseButtonCostText->SetText(fmt::format("{} {}", CoinSprite, _economySystem->GetMysteryBoxCost().amount));
}

void LevelSuccessPanel::HandleOutOfContent() {
    animator->SetBool(IsEconomyFeatureEnabled, _economySystem->IsFeatureEnabled());
    animator->SetTrigger(OutOfContent);
}

// With the economy on and a box waiting, the press only moves the animator past the coins and the
// panel stays. With no box waiting, or with the economy off, it finishes.
void LevelSuccessPanel::HandleContinue() {
    if (_isFinished) return;
    tutorialCompletedText->SetActive(false);
    const bool isEconomyOn = _economySystem->IsFeatureEnabled();
    if (isEconomyOn) animator->SetTrigger(IsCoinRewardClaimed);
    if (!isEconomyOn || !_isBoxPendingOpen) Finish(ENextLevelRequestSource::SkinProgressContinueButtonClick);
}

void LevelSuccessPanel::HandleDoubleCoins() {
    if (_isFinished) return;
    const int amount = _economySystem->GetLevelEndReward().amount;
    // The callback may run after the panel has gone, so it holds a reference and tests it before
    // touching any member. The amount is captured at the press, which keeps the second count
    // starting where the first one ended.
    _economySystem->GrantLevelEndRewardForAdvert([this, panel = Ref<LevelSuccessPanel>(this), amount] {
        if (!panel) return;
        animator->SetTrigger(IsCoinRewardClaimed);
        CountCoinsUp(amount, amount * 2);
        SetupPurchaseButton();
        // A waiting box keeps the panel open, so the player can still choose what to do with it;
        // otherwise the doubled coins end the screen.
        if (_economySystem->IsFeatureEnabled() && _isBoxPendingOpen) return;
        Velmor::VelmorSDKBehaviour::ResetInterstitialTime();
        Finish(ENextLevelRequestSource::SkinProgressContinueButtonClick);
    });
}

void LevelSuccessPanel::HandleUnlockWithRv() {
    // Only asks for the skin. The claimed flag, the dead buttons and the opening box follow in
    // HandleSkinUnlock, when the unlock event comes back; the purchase takes the same way.
    if (CanClaimBox()) SkinProgressionSystem::Instance()->TryUnlockWithRv();
}

void LevelSuccessPanel::HandlePurchase() {
    if (!CanClaimBox()) return;
    SkinProgressionSystem::Instance()->TryPurchaseNext();
}

void LevelSuccessPanel::HandleRefuse() {
    // A skin already claimed can no longer be refused; the player then leaves by equipping it or
    // not.
    if (_isFinished || _isSkinClaimed) return;
    SkinProgressionSystem::Instance()->RefuseNext();
    Finish(ENextLevelRequestSource::SkinUnlockRefuseButtonClick);
    mysteryBoxController->HideInfo();
}

void LevelSuccessPanel::HandleEquip() {
    if (_isFinished) return;
    // Equipping is skipped when no skin is known, but the panel finishes all the same.
    if (_skinToUnlock) SystemProvider::Get<CosmeticsSystem>()->EquipCosmetic(_skinToUnlock);
    Finish(ENextLevelRequestSource::SkinUnlockSuccess);
}

void LevelSuccessPanel::HandleDontEquip() {
    if (_isFinished) return;
    Finish(ENextLevelRequestSource::SkinUnlockSuccess);
}

// Marks the claim before anything else, so CanClaimBox turns down further presses while the box
// opens. The preview changes to the new skin, or to the default one if none is known.
void LevelSuccessPanel::HandleSkinUnlock() {
    _isSkinClaimed = true;
    for (const Ref<Button>& button : BoxButtons()) button->SetInteractable(false);
    const Ref<CosmeticsSystem> cosmetics = SystemProvider::Get<CosmeticsSystem>();
    UIPreviewPlayerEvents::OnShowPreview(UICosmeticShowArgs::Instant(
        _skinToUnlock ? _skinToUnlock->Id() : cosmetics->DefaultSkin()->Id(), Velmor::Core::DefinitionId::Invalid));
    mysteryBoxController->OpenMysteryBox();
    Run(ClaimAfterOpening());
}

// Gives the box time to open, 1 second by default, before the animator moves on to the claimed
// state.
Routine LevelSuccessPanel::ClaimAfterOpening() {
    co_await Seconds(delayAfterBoxOpen);
    animator->SetTrigger(Claimed);
}

// Sets the flag first, so handlers that test it ignore presses from here until the next OnEnable.
// The preview is cleared before the next level is requested, which comes last.
void LevelSuccessPanel::Finish(ENextLevelRequestSource source) {
    _isFinished = true;
    SetRaycastBlockerActivation(true);
    OnActionFinished();
    UIPreviewPlayerEvents::OnHidePreview();
    SkinProgressEvents::OnClearPreview();
    GameEvents::OnNextLevelStart(source);
}

}
