/*
 * Turns the kitten's stock, the coins and the onboarding progress into the look of the care
 * buttons, and presses into the page's actions. CareActionButtonsController feeds the brush and
 * play buttons their prices on enable, their affordability as the coins move, and their counts
 * from events or whenever the page switches the buttons on or off. Inside a consumable button
 * those inputs meet in ApplyAffordabilityLook, which reads isAffordable and whether coinPrice is
 * active, so both must be up to date before it runs. Two further components stand apart from the
 * buttons: one bursts particles when stock is gained, the other floats a short text.
 */
#include "game/UI/PetCare/CareActionButtons.h"

#include "engine/Core/Log.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Systems::SystemProvider;

namespace {

// Replaces the alpha and keeps the red, green and blue, so fading does not undo a tint set
// elsewhere.
void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

// A reference that content left empty is passed over, so callers need no check of their own.
void ShowIfThere(const Ref<Entity>& entity, bool isShown) {
    if (entity) entity->SetActive(isShown);
}

}

// --- Every care button.

ENGINE_TYPE(APetCareActionButtonView, Component);

void APetCareActionButtonView::Describe(TypeBuilder<APetCareActionButtonView>& type) {
    type.Field("button", &APetCareActionButtonView::button)
        .Field("notifierIcon", &APetCareActionButtonView::notifierIcon);
}

// The listener is added under this button as its owner. BrushButtonView and PlayButtonView add a
// second one after it and count on both being run, the page's action first.
void APetCareActionButtonView::AssignButtonClickListener(std::function<void()> action) {
    button->OnClick.Subscribe(this, std::move(action));
}

void APetCareActionButtonView::SetButtonInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

// --- Those that spend something.

ENGINE_TYPE(APetCareConsumableButtonView, APetCareActionButtonView);

void APetCareConsumableButtonView::Describe(TypeBuilder<APetCareConsumableButtonView>& type) {
    type.Field("background", &APetCareConsumableButtonView::background)
        .Field("amountText", &APetCareConsumableButtonView::amountText)
        .Field("coinPrice", &APetCareConsumableButtonView::coinPrice)
        .Field("coinPriceText", &APetCareConsumableButtonView::coinPriceText)
        .Field("coinImageGold", &APetCareConsumableButtonView::coinImageGold)
        .Field("iapIcon", &APetCareConsumableButtonView::iapIcon)
        .Field("transparencyChildren", &APetCareConsumableButtonView::transparencyChildren)
        .Field("isAffordable", &APetCareConsumableButtonView::isAffordable);
}

void APetCareConsumableButtonView::OnCreate() {
    // A button without its count or its price still works; it says so once, where it is made.
    if (!amountText) Log::Warning("Consumable amount text not set in {} ", Name());
    if (!coinPriceText) Log::Warning("CoinPriceText not set in {} ", Name());
    // With no parts named, the button's own image becomes the one part to tint. Content that does
    // name parts must list that image too if it should fade with them.
    if (background.empty())
        if (const Ref<Image> own = button->GetComponent<Image>()) background.push_back(own);
}

// Off dims transparencyChildren to 0.6 and on brings them back to 1. Images without ink are
// skipped.
void APetCareConsumableButtonView::SetButtonInteractable(bool interactable) {
    APetCareActionButtonView::SetButtonInteractable(interactable);
    for (const Ref<Image>& image : transparencyChildren)
        if (image && image->HasInk()) SetAlpha(*image, interactable ? 1 : DimmedAlpha);
    // An image may be in transparencyChildren and also be the coin or a background part. It has
    // just been set to 1, so a button that the coins do not reach must get its faded look back
    // here.
    if (interactable) ApplyAffordabilityLook();
}

// With 3 held, the count shows, the price hides and the body is at full alpha. With 0, the count
// hides and the price shows. Without amountText nothing happens at all, so coinPrice keeps its
// state as well.
void APetCareConsumableButtonView::SetButtonAmountAvailable(int amount) {
    if (!amountText) return;
    // The label's parent is switched rather than the label, so whatever surrounds the number goes
    // with it.
    ShowIfThere(amountText->GetEntity().Parent(), amount != 0);
    amountText->SetText(std::to_string(amount));
    // An empty one shows what the next costs instead.
    ShowIfThere(coinPrice, amount == 0);
    // Must follow the switch of coinPrice above, as BackgroundAlpha reads from it whether the
    // button is priced now.
    ApplyAffordabilityLook();
}

void APetCareConsumableButtonView::SetConsumablePrice(int amount) {
    if (coinPriceText) coinPriceText->SetText(std::to_string(amount));
}

// Keeps the answer in isAffordable, so that later changes of count or interactability can redraw
// without asking for the coins again. The gold coin stays on in both cases and is faded instead of
// hidden.
void APetCareConsumableButtonView::UpdateBuyableState(bool canAfford) {
    isAffordable = canAfford;
    ShowIfThere(iapIcon, !canAfford);
    if (coinImageGold) coinImageGold->GetEntity().SetActive(true);
    ApplyAffordabilityLook();
}

// When the coins fall short, a button showing its price gets 0.6 and one showing its count gets 1.
// A button with no coinPrice entity counts as priced, so it follows the coins.
float APetCareConsumableButtonView::BackgroundAlpha() const {
    // One that still holds something costs nothing, whatever the coins.
    const bool isPriced = !coinPrice || coinPrice->IsActiveSelf();
    return isPriced ? AffordabilityAlpha() : 1;
}

// The coin image lends its red, green and blue to the body, which overwrites any tint the
// background parts had; without a coin image they turn white. The coin and the price follow
// isAffordable alone, while the body asks the virtual BackgroundAlpha, so the two can differ.
void APetCareConsumableButtonView::ApplyAffordabilityLook() {
    const float alpha = AffordabilityAlpha();
    const Color coin = coinImageGold ? coinImageGold->GetColor() : Color(1, 1, 1, 1);
    if (coinImageGold) SetAlpha(*coinImageGold, alpha);
    for (const Ref<Image>& image : background)
        if (image) image->SetColor(Color(coin.r, coin.g, coin.b, BackgroundAlpha()));
    if (coinPriceText) SetAlpha(*coinPriceText, alpha);
}

// --- The brush and the laser pointer.

ENGINE_TYPE(BrushButtonView, APetCareConsumableButtonView);
ENGINE_TYPE(PlayButtonView, APetCareConsumableButtonView);

// The system is kept for BackgroundAlpha, which can be called before this has run and then leaves
// the kitten's dirt out of account.
void BrushButtonView::OnEnable() {
    _petCareSystem = SystemProvider::Get<PetCareSystem>();
    TryEnableNotifierIcon();
}

// A press hides the mark whatever came of it. If the save still lacks the first brushing, the mark
// is back at the next OnEnable.
void BrushButtonView::AssignButtonClickListener(std::function<void()> action) {
    APetCareConsumableButtonView::AssignButtonClickListener(std::move(action));
    button->OnClick.Subscribe(this, [this] { ShowIfThere(notifierIcon, false); });
}

void BrushButtonView::TryEnableNotifierIcon() {
    ShowIfThere(notifierIcon, !SaveGameSystem::Read().isBrushingOnboardingComplete);
}

// Being clean outweighs stock and coins: with three brushes held and a clean kitten the body is at
// 0.6, not 1. The value is read when the look is applied, so a change of dirt shows only once
// something redraws the button, such as SetButtonInteractable(true).
float BrushButtonView::BackgroundAlpha() const {
    // A clean kitten has no use for the brush.
    if (_petCareSystem && !_petCareSystem->IsCatDirty()) return DimmedAlpha;
    return APetCareConsumableButtonView::BackgroundAlpha();
}

void PlayButtonView::OnEnable() {
    TryEnableNotifierIcon();
}

void PlayButtonView::AssignButtonClickListener(std::function<void()> action) {
    APetCareConsumableButtonView::AssignButtonClickListener(std::move(action));
    // The page has started the play, and marked its lesson as learnt, by now; a press that found no pointer has not.
    button->OnClick.Subscribe(this, &PlayButtonView::TryEnableNotifierIcon);
}

void PlayButtonView::TryEnableNotifierIcon() {
    ShowIfThere(notifierIcon, !SaveGameSystem::Read().isPlaytimeOnboardingComplete);
}

// --- The feed buttons.

ENGINE_TYPE(FeedButtonView, APetCareActionButtonView);
ENGINE_TYPE(FeedButtonRewardedView, APetCareActionButtonView);

void FeedButtonRewardedView::Describe(TypeBuilder<FeedButtonRewardedView>& type) {
    type.Field("videoImage", &FeedButtonRewardedView::videoImage)
        .Field("videoBackImageBackground", &FeedButtonRewardedView::videoBackImageBackground);
}

// The advert images fade further than a consumable's parts do: 100 / 255 is about 0.39, against
// 0.6.
void FeedButtonRewardedView::SetButtonInteractable(bool interactable) {
    APetCareActionButtonView::SetButtonInteractable(interactable);
    for (const Ref<Image>& image : {videoImage, videoBackImageBackground})
        if (image) SetAlpha(*image, interactable ? 1 : 100 / 255.0f);
}

// --- The four together.

ENGINE_TYPE(CareActionButtonsController, Component);

void CareActionButtonsController::Describe(TypeBuilder<CareActionButtonsController>& type) {
    type.Field("feedButton", &CareActionButtonsController::feedButton)
        .Field("brushButton", &CareActionButtonsController::brushButton)
        .Field("playButton", &CareActionButtonsController::playButton)
        .Field("feedButtonRewarded", &CareActionButtonsController::feedButtonRewarded);
}

// Looked up anew on each call and dereferenced unchecked, so the system must be registered before
// this component is enabled.
PetCareSystem& CareActionButtonsController::System() const {
    return *SystemProvider::Get<PetCareSystem>();
}

void CareActionButtonsController::OnFirstFrame() {
    PetCareEvents::OnBrushCountChange.Subscribe(this,
                                                [this](int count) { brushButton->SetButtonAmountAvailable(count); });
    PetCareEvents::OnLaserPointerCountChange.Subscribe(this, [this](int count) {
        playButton->SetButtonAmountAvailable(count);
        playButton->SetButtonInteractable(System().CurrentLaserCount() > 0);
    });
}

// Prices are read again on each enable, so a changed configuration reaches the labels when the
// page next opens. Brush and play go together and need both switches; with either one off, their
// entities are hidden.
void CareActionButtonsController::OnEnable() {
    const auto& remote = System().RemoteConfigDataProvider();
    brushButton->SetConsumablePrice(remote.BrushPrice());
    playButton->SetConsumablePrice(remote.LaserPointerPrice());
    const bool isCareShown = remote.IsCleanAndPlayEnabled() && remote.Is3dKittenEnabled();
    brushButton->GetEntity().SetActive(isCareShown);
    playButton->GetEntity().SetActive(isCareShown);
    // The coin subscription is tied to the enabled state, which is why it is made here and not
    // beside the count events in OnFirstFrame.
    SystemProvider::Get<Economy::InGameCurrencySystem>()
        ->GetCurrencyObservable(Economy::Currencies::Coins)
        .SubscribeWhileEnabled(this, &CareActionButtonsController::HandleCoinsChanged);
}

// Exactly the price is enough: 50 coins against a price of 50 count as affordable, 49 do not. The
// prices are read afresh rather than taken from the labels.
void CareActionButtonsController::HandleCoinsChanged(int coins) {
    const auto& remote = System().RemoteConfigDataProvider();
    brushButton->UpdateBuyableState(coins >= remote.BrushPrice());
    playButton->UpdateBuyableState(coins >= remote.LaserPointerPrice());
}

// Also refreshes both counts, whichever way the buttons are switched. Plain feeding needs a bag,
// but brush and play stay pressable at a count of 0, since that press is how the next one is
// bought.
void CareActionButtonsController::SetActionButtonsInteractable(bool on) {
    const PetCareSystem& system = System();
    feedButton->SetButtonInteractable(on && system.CurrentFoodBagCount() > 0);
    feedButtonRewarded->SetButtonInteractable(on);
    // Brushing and play come after the first meal.
    const bool isCaredFor = system.PetOnboardingFlowState() == EPetOnboardingFlowState::FeedingTutorialDone;
    brushButton->SetButtonInteractable(on && isCaredFor);
    brushButton->SetButtonAmountAvailable(system.CurrentBrushCount());
    playButton->SetButtonInteractable(on && isCaredFor);
    playButton->SetButtonAmountAvailable(system.CurrentLaserCount());
}

// --- What flies in when something is gained.

ENGINE_TYPE(ConsumableVfxListener, Component);

void ConsumableVfxListener::Describe(TypeBuilder<ConsumableVfxListener>& type) {
    type.Field("brushParticleImage", &ConsumableVfxListener::brushParticleImage)
        .Field("laserPointerParticleImage", &ConsumableVfxListener::laserPointerParticleImage)
        .Field("foodBagParticleImage", &ConsumableVfxListener::foodBagParticleImage);
    using Velmor::Core::SignalReceiver;
    type.Attribute(SignalReceiver(&ConsumableVfxListener::HandleFoodBagGain))
        .Attribute(SignalReceiver(&ConsumableVfxListener::HandleBrushGain))
        .Attribute(SignalReceiver(&ConsumableVfxListener::HandleLaserGain));
}

void ConsumableVfxListener::OnCreate() {
    Velmor::Core::SignalBus<PetCareFoodBagAmountChange>::Subscribe(this);
}

void ConsumableVfxListener::HandleFoodBagGain(const PetCareFoodBagAmountChange& signal) {
    Play(foodBagParticleImage, signal.ChangeAmount);
}

void ConsumableVfxListener::HandleBrushGain(const PetCareBrushAmountChange& signal) {
    Play(brushParticleImage, signal.ChangeAmount);
}

void ConsumableVfxListener::HandleLaserGain(const PetCareLaserAmountChange& signal) {
    Play(laserPointerParticleImage, signal.ChangeAmount);
}

// Makes one burst of as many particles as were gained: a gain of 3 sends three at time 0. Losses
// and zero are ignored. The first burst in the effect's settings is overwritten, and any further
// ones stay as content set them.
void ConsumableVfxListener::Play(const Ref<UiParticles>& effect, int amount) {
    // What is gained elsewhere, as in the shop, is shown there.
    if (amount <= 0 || !effect || !IsRunning()) return;
    Entity& entity = effect->GetEntity();
    // The entity is switched off after the last burst ended, so it has to be on before the effect
    // can play.
    entity.SetActive(true);
    Log::Info("playing particle image {} with amount {}", entity.Name(), amount);
    effect->Clear();
    std::vector<ParticleBurst>& bursts = effect->Settings().bursts;
    if (bursts.empty()) bursts.emplace_back();
    bursts.front() = {.time = 0, .count = amount};
    effect->Play();
    // The handler holds its own copy of the reference, as the parameter is gone by the time the
    // last particle ends.
    effect->OnLastParticleFinished.Subscribe(this, [effect] {
        effect->GetEntity().SetActive(false);
        effect->OnLastParticleFinished.Clear();
    });
}

// --- "It is already clean".

ENGINE_TYPE(KittyCareCleanCatFloatingText, Component);

void KittyCareCleanCatFloatingText::Describe(TypeBuilder<KittyCareCleanCatFloatingText>& type) {
    type.Field("uiParent", &KittyCareCleanCatFloatingText::uiParent)
        .Field("popupText", &KittyCareCleanCatFloatingText::popupText)
        .Field("_moveDistance", &KittyCareCleanCatFloatingText::_moveDistance)
        .Field("_duration", &KittyCareCleanCatFloatingText::_duration);
}

// Recorded once, before the first rise moves the label, so that each popup starts from the same
// place.
void KittyCareCleanCatFloatingText::OnFirstFrame() {
    _startPosition = UiRect::Of(popupText->GetEntity()).AnchoredPosition();
}

void KittyCareCleanCatFloatingText::OnDisable() {
    // A page that closes takes the text with it; the next starts afresh.
    _popupSequence.Kill();
    ShowIfThere(uiParent, false);
}

// A press during a popup restarts it. The running sequence is killed before position, scale and
// alpha are reset, or it would go on writing over them.
void KittyCareCleanCatFloatingText::PlayFloatingText() {
    uiParent->SetActive(true);
    _popupSequence.Kill();
    Label& label = *popupText;
    Transform& text = label.GetTransform();
    UiRect& rect = UiRect::Of(label.GetEntity());
    // Before the first frame nothing has been recorded yet, and the label's present position
    // serves as the start.
    const Vec2 start = _startPosition.value_or(rect.AnchoredPosition());
    rect.SetAnchoredPosition(start);
    text.SetLocalScale(Vec3(0));
    SetAlpha(label, 1);
    // The growth and the rise begin together, and the longer sets the pace. With the default 450
    // and 3 seconds, a label at y 100 climbs to 550 in 3 s, waits 0.2 s and fades for 0.5 s, about
    // 3.7 s in total. At the end the scale of 0 hides the text, while uiParent stays on until
    // OnDisable.
    _popupSequence =
        Tween::Sequence(label)
            .Append(Tween::ScaleTo(text, 1, 0.3f).Ease(EEase::OutBack))
            .Join(Tween::Value(rect, start.y, start.y + _moveDistance, _duration,
                               [&rect, start](float y) { rect.SetAnchoredPosition({start.x, y}); }))
            .Wait(0.2f)
            .Append(Tween::Value(label, 1.0f, 0.0f, 0.5f, [&label](float alpha) { SetAlpha(label, alpha); }))
            .OnComplete(&label, [&text] { text.SetLocalScale(Vec3(0)); });
}

}
