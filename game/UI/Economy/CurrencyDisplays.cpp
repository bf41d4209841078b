/*
 * Shows coin amounts and reacts to their changes. Coin displays and the attractor subscribe to the
 * currency's observable on their first frame; a display counts its label towards the new amount,
 * while the attractor plays particles. The panel waits for a level to end, and the top bar
 * switches displays on and off by their own enabled observable. When the economy is off, the
 * attractor and the panel are switched off.
 */
#include "game/UI/Economy/CurrencyDisplays.h"

#include "engine/Ui/UiRect.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(ACurrencyDisplay, Component);
ENGINE_TYPE(CoinCurrencyDisplay, ACurrencyDisplay);
ENGINE_TYPE(AnimatedCoinCurrencyDisplay, CoinCurrencyDisplay);
ENGINE_TYPE(CoinAttractor, Component);
ENGINE_TYPE(CurrencyPanel, Component);
ENGINE_TYPE(TopBar, Component);

namespace {

constexpr float CountDelay = 0.8f;
constexpr float CountSeconds = 0.5f;

const Velmor::Core::IObservable<int>& AmountOf(Ref<Economy::InGameCurrency> currency) {
    return SystemProvider::Get<Economy::InGameCurrencySystem>()->GetCurrencyObservable(currency);
}

bool HasEconomy() {
    return SystemProvider::Get<Economy::EconomySystem>()->IsFeatureEnabled();
}

}

void CoinCurrencyDisplay::Describe(TypeBuilder<CoinCurrencyDisplay>& type) {
    type.Field("amountText", &CoinCurrencyDisplay::amountText).Field("currency", &CoinCurrencyDisplay::currency);
}

void CoinCurrencyDisplay::SetCurrencyAmount(int amount) {
    // Empty before the first amount, which is written at once without a count.
    const std::optional<int> previous = std::exchange(_target, amount);
    if (!previous) return Write(amount);
    if (amount == *previous) return;

    // A new count starts from the number on screen, not from the old target: if a count from 150
    // to 200 shows 170 when 230 arrives, the label waits 0.8 s and then runs from 170 to 230.
    _counting.Kill();
    _counting = Tween::Value(*this, _shown, amount, CountSeconds, [this](int step) { Write(step); }).Delay(CountDelay);
    // Called at once, ahead of the delayed count; spending counts down without it.
    if (amount > *previous) OnGain();
}

void CoinCurrencyDisplay::OnFirstFrame() {
    AmountOf(currency).SubscribeToValueChange(this, &CoinCurrencyDisplay::SetCurrencyAmount);
    _isEnabledObservable.Set(Economy::EconomyRemoteConfig::GetEconomyRemoteConfigData().IsFeatureEnabled);
    GetEntity().SetActive(_isEnabledObservable.Value());
}

void CoinCurrencyDisplay::Write(int amount) {
    // Kept in step with the label, so that a new count can start from an interrupted one.
    _shown = amount;
    amountText->SetText(std::to_string(amount));
}

void AnimatedCoinCurrencyDisplay::Describe(TypeBuilder<AnimatedCoinCurrencyDisplay>& type) {
    type.Field("collectFX", &AnimatedCoinCurrencyDisplay::collectFX);
}

void AnimatedCoinCurrencyDisplay::OnGain() {
    if (collectFX) collectFX->Play();
}

void CoinAttractor::Describe(TypeBuilder<CoinAttractor>& type) {
    type.Field("particle", &CoinAttractor::particle).Field("currency", &CoinAttractor::currency);
}

void CoinAttractor::OnFirstFrame() {
    GetEntity().SetActive(HasEconomy());
    // Plays on a change in either direction, as the amount is ignored.
    AmountOf(currency).SubscribeToValueChange(this, [this] { particle->Play(); });
}

void CurrencyPanel::Describe(TypeBuilder<CurrencyPanel>& type) {
    type.Field("canvasGroup", &CurrencyPanel::canvasGroup);
}

void CurrencyPanel::OnCreate() {
    // Without the economy the level events are not subscribed, so a level's end does not bring the
    // panel back.
    if (!HasEconomy()) return DisablePanel();
    Core::LevelEvents::OnLevelSuccess.Subscribe(this, &CurrencyPanel::EnablePanel);
    Core::LevelEvents::OnLevelFail.Subscribe(this, &CurrencyPanel::EnablePanel);
}

void TopBar::Describe(TypeBuilder<TopBar>& type) {
    type.Field("layoutGroup", &TopBar::layoutGroup);
}

void TopBar::AddToLayoutGroup(Entity& target, bool ignoreLayout) const {
    if (!layoutGroup) return Log::Error("LayoutGroup is not assigned.");
    // False leaves the flag as it is and does not clear it.
    if (ignoreLayout) UiRect::Of(target).SetIgnoresLayout(true);
    target.SetParent(layoutGroup);
}

void TopBar::OnFirstFrame() {
    // Looks for displays once, so one added after this frame is not followed here.
    for (const Ref<ACurrencyDisplay>& display : GetEntity().GetComponentsBelow<ACurrencyDisplay>())
        display->IsEnabledObservable().SubscribeToValueChange(&display->GetEntity(), &Entity::SetActive);
}

}
