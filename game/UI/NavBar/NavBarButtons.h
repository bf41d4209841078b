#pragma once

#include "engine/Animation/TweenAnimation.h"
#include "engine/Localization/LocalizedString.h"
#include "framework/Audio/AudioDefinitions.h"
#include "framework/Tracking/Events/EventId.h"
#include "framework/UI/TabView/TabBar.h"

namespace Ostrand::UI {

/// Tweens whose end is a button's selected look.
class NavBarButtonAnimation final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NavBarButtonAnimation>& type);

    void SetSelected(bool isSelected);
    void Play(bool isSelected);

private:
    std::vector<Engine::Ref<Engine::TweenAnimation>> selectButtonAnimations;
};

/// A tab with a badge, which answers a press with a tooltip while it is not enabled.
class BaseNavBarButton : public Velmor::UI::TabButton {
public:
    static void Describe(Engine::TypeBuilder<BaseNavBarButton>& type);

    void EnableNotifier();
    void DisableNotifier();
    void UpdateDisabledMessage(Engine::LocalizedString message) { disabledMessage = std::move(message); }

protected:
    explicit BaseNavBarButton(Velmor::Tracking::EventId pressEvent) : _pressEvent(pressEvent) {}

    void OnInitialized() override;
    /// The main level at which it opens.
    virtual int UnlockLevel() const { return 1; }
    bool IsButtonEnabled() const override;
    virtual void UpdateEnabled();

private:
    void OnButtonClickedEnabled() override;
    void OnButtonClickedDisabled() override;

    Engine::Ref<NavBarButtonAnimation> buttonAnimation;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool isButtonEnabledOverride = true;
    Engine::LocalizedString disabledMessage; ///< It may name the `level`.
    float disabledAlpha = 0.5f;
    Engine::Ref<Engine::CanvasGroup> notifierGroup;
    Engine::Ref<Engine::TweenAnimation> notifierAnimation;
    Velmor::Audio::Sfx popSound;
    Velmor::Tracking::EventId _pressEvent;
    int _mainLevel = 1; ///< As of the last load of a main level.
};

class HomeNavBarButton final : public BaseNavBarButton {
public:
    HomeNavBarButton();
};

class ShopNavBarButton final : public BaseNavBarButton {
public:
    ShopNavBarButton();

private:
    int UnlockLevel() const override { return 2; }
};

class ClosetNavBarButton final : public BaseNavBarButton {
public:
    ClosetNavBarButton();

private:
    void OnInitialized() override;
};

class ChallengeLevelsNavBarButton final : public BaseNavBarButton {
public:
    ChallengeLevelsNavBarButton();

private:
    int UnlockLevel() const override;
    bool IsButtonEnabled() const override;
    void UpdateEnabled() override;
};

/// Hides the bar for good once a level loads while it is switched off, or too early in the game.
class NavBarAutoDisable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NavBarAutoDisable>& type);

private:
    static bool CheckIsActive();
    void OnCreate() override;
    void HideIfSwitchedOff();

    Engine::Ref<Engine::CanvasGroup> canvasGroup; ///< Without one, the entity is deactivated.
};

}
