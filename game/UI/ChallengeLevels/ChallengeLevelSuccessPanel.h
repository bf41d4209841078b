/*
 * Declares a UIGroup panel that refers to its buttons, labels and reward holder through Ref fields
 * and exposes just the claim button to other code. EconomySystem is only forward declared, since
 * the class body needs no more than a Ref to it.
 */
#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::Economy {

class EconomySystem;

}

namespace Ostrand::ChallengeLevels {

/// After a won challenge: its coins, which an advert doubles.
class ChallengeLevelSuccessPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelSuccessPanel>& type);

    // Dereferences without a check, so claimButton must be set before this is called.
    Engine::Button& ClaimButton() const { return *claimButton; }
    void CloseNow() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleContinue();
    void HandleDoubleCoins();

    Engine::LocalizedString localizedGetText;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> doubleCoinButton;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Label> doubleCoinText;
    Engine::Ref<Engine::Label> gainedCoinText;
    Engine::Ref<Engine::Entity> rewardHolder;
    Engine::Ref<Economy::EconomySystem> _economySystem;
};

}
