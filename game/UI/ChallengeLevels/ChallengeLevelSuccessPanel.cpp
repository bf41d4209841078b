/*
 * Runs the panel after a won challenge, in one of two forms chosen each time it is enabled: a lone
 * claim button without the economy, or the coin amounts with continue and double buttons. All
 * three buttons end in CloseNow, the double button only once the economy system calls back.
 * CloseNow then reports the win to the rest of the game.
 */
#include "game/UI/ChallengeLevels/ChallengeLevelSuccessPanel.h"

#include "engine/Scene/Entity.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Utility/GameUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/EconomySystem/EconomySystem.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Core::GameUtility::SetActive;
using Tracking::EventIds;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;

ENGINE_TYPE(ChallengeLevelSuccessPanel, UI::UIGroup);

namespace {

constexpr const char* CoinSprite = "<sprite index=0>";

}

void ChallengeLevelSuccessPanel::Describe(TypeBuilder<ChallengeLevelSuccessPanel>& type) {
    type.Base<UIGroup>()
        .Field("localizedGetText", &ChallengeLevelSuccessPanel::localizedGetText)
        .Field("claimButton", &ChallengeLevelSuccessPanel::claimButton)
        .Field("doubleCoinButton", &ChallengeLevelSuccessPanel::doubleCoinButton)
        .Field("continueButton", &ChallengeLevelSuccessPanel::continueButton)
        .Field("doubleCoinText", &ChallengeLevelSuccessPanel::doubleCoinText)
        .Field("gainedCoinText", &ChallengeLevelSuccessPanel::gainedCoinText)
        .Field("rewardHolder", &ChallengeLevelSuccessPanel::rewardHolder);
}

void ChallengeLevelSuccessPanel::OnCreate() {
    UIGroup::OnCreate();
    _economySystem = SystemProvider::Get<Economy::EconomySystem>();
    // Subscribed here and not in OnEnable, which can run many times and would stack up handlers.
    claimButton->OnClick.Subscribe(this, &ChallengeLevelSuccessPanel::CloseNow);
    doubleCoinButton->OnClick.Subscribe(this, &ChallengeLevelSuccessPanel::HandleDoubleCoins);
    continueButton->OnClick.Subscribe(this, &ChallengeLevelSuccessPanel::HandleContinue);
}

void ChallengeLevelSuccessPanel::OnEnable() {
    UIGroup::OnEnable();
    const bool isEconomyOn = _economySystem && _economySystem->IsFeatureEnabled();
    claimButton->GetEntity().SetActive(!isEconomyOn);
    continueButton->GetEntity().SetActive(isEconomyOn);
    doubleCoinButton->GetEntity().SetActive(isEconomyOn);
    SetActive(rewardHolder, isEconomyOn);
    // Beyond this point _economySystem is known to be set, so the calls below need no check.
    if (!isEconomyOn) return;
    const int amount = _economySystem->GetChallengeLevelEndReward().amount;
    // With the text "Get" and an amount of 100 this gives "Get<sprite index=0>100".
    doubleCoinText->SetText(fmt::format("{}{}{}", localizedGetText.Get(), CoinSprite,
                                        _economySystem->GetChallengeLevelEndRewardRv().amount));
    gainedCoinText->SetText(fmt::format("{}{}", CoinSprite, amount));
}

void ChallengeLevelSuccessPanel::HandleContinue() {
    Track::Automatic(EventIds::QM00109);
    CloseNow();
}

void ChallengeLevelSuccessPanel::HandleDoubleCoins() {
    // The callback may come after the panel is gone, so it holds a Ref and tests it instead of
    // capturing this. Until it comes, the panel stays open.
    _economySystem->GrantChallengeLevelEndRewardForAdvert([panel = Ref<ChallengeLevelSuccessPanel>(this)] {
        if (panel) panel->CloseNow();
    });
}

void ChallengeLevelSuccessPanel::CloseNow() {
    // A panel that is already inactive returns here, so a late advert callback after a close does
    // not report the win twice.
    if (!GetEntity().IsActiveSelf()) return;
    UIGroup::CloseNow();
    // Raised after the base class has closed the panel, so listeners run once that is done.
    ChallengeLevelEvents::OnLevelSuccsess();
}

}
