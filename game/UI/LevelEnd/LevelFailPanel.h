#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Core/Levels/LevelType.h"
#include "game/UI/Base/UIGroup.h"
#include "game/UI/LevelEnd/ReviveTimer.h"

namespace Ostrand::UI {

/// Which of the revive buttons a fail screen offers.
struct ReviveChoice {
    /// A checkpoint is revived at for coins when the economy offers that, and else for an advert.
    static ReviveChoice For(bool isCoinRevive, bool hasCheckpoint);

    bool isCoinRevive = false; ///< Coins, and never the advert, pay for a revive.
    bool showsLargeTryAgain = false;
    bool showsSmallTryAgain = false;
    bool showsReviveWithRv = false;
    bool showsReviveWithCoins = false;
};

/// The cards of a level's end show the cat in the skin that it wears.
void PreviewWornSkin();

/// "{word} <coin> {price}", as the coin revive button reads.
std::string ReviveWithCoinsCaption(const std::string& word);

/// The loss screen: try again, revive at the last checkpoint, or skip a multi-stage level failed twice.
class LevelFailPanel final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<LevelFailPanel>& type);

    /// `lastReachedRoomNumber` is the checkpoint's number, 0 for none.
    void EnablePanel(int lastReachedRoomNumber, Core::ELevelType levelType);
    /// 0 is the caught cat, behind bars. The cat itself wears the skin that it wore in the level.
    void SetCatImage(int index);
    /// Tries again: for a countdown placed on the screen.
    void HandleOnTimerEnd();

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetButtons();
    void HandleTryAgain();
    void HandleReviveWithRv();
    void HandleReviveWithCoins();
    void HandleSkip();

    Engine::Ref<Engine::Button> tryAgainLargeButton;
    Engine::Ref<Engine::Button> tryAgainSmallButton;
    Engine::Ref<Engine::Button> reviveWithRvButton;
    Engine::Ref<Engine::Button> reviveWithCoinsButton;
    Engine::Ref<Engine::Button> skipLevelButton;
    Engine::Ref<Engine::Label> reviveWithCoinsText;
    std::vector<Engine::Ref<Engine::Sprite>> sprCatIcons;
    Engine::Ref<Engine::Image> imgCat;
    Engine::Ref<UIControl> uiCtrl_ImgCage;
    Engine::LocalizedString reviveLocalizedString;
    int lastReachedRoomNumber = 0;
    Engine::Ref<ReviveTimer> reviveTimer; ///< Shown with a revive, which lasts as long as it counts.
};

}
