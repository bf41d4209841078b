#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::ChallengeLevels {

/// After a loss in a challenge: a retry in the first room, a revive by advert later, and a count of ten seconds after
/// which the level is given up. The way out without playing on shows after three.
class ChallengeLevelFailPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelFailPanel>& type);

    static constexpr float MaxReviveTimeInSeconds = 10;
    static constexpr float NoThanksButtonDelay = 3;

    enum class ButtonType { Revive, Retry };

    Engine::Button& NoThanksButton() const { return *_noThanksButton; }
    float ReviveCounter() const { return _reviveCounter; }

    /// `index` is the cat's picture: 0 caught (behind bars), 1 singed.
    void SetFailReason(int index, const std::string& failReason);
    void InitMode(ButtonType type);
    void Show() override;
    void CloseNow() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void SetCounter(float seconds);
    void SetLevelFailed();
    void HandleRevive();
    void HandleRetry();

    Engine::Ref<Engine::Entity> reviveButtonParent;
    Engine::Ref<Engine::Button> _reviveButton;
    Engine::Ref<Engine::Entity> retryButtonParent;
    Engine::Ref<Engine::Button> _retryButton;
    Engine::Ref<Engine::Entity> noThanksButtonParent;
    Engine::Ref<Engine::Button> _noThanksButton;
    Engine::Ref<Engine::Label> _reviveCounterText;
    Engine::Ref<Engine::Image> _reviveCounterFillImage;
    Engine::Ref<Engine::AudioSource> _countdownSound;
    std::vector<Engine::Ref<Engine::Sprite>> _sprCatIcons;
    Engine::Ref<Engine::Image> _imgCat;
    Engine::Ref<UI::UIControl> _uiCtrl_ImgCage;
    /// The line under the cat, which says what the button below it does.
    Engine::Ref<Engine::Label> hint;
    Engine::LocalizedString retryHint;
    Engine::LocalizedString reviveHint;

    float _reviveCounter = MaxReviveTimeInSeconds;
    bool _isCounting = true;
    std::string _failReason;
};

}
