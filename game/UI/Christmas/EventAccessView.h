#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"

namespace Ostrand::UI {

/// Before the start: the time to it, and the advert that opens the event early.
class EarlyAccessView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EarlyAccessView>& type);

    void Show(Christmas::ChristmasController& controller, bool isOpenedAutomatically);
    void Hide();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUnlockButtonClicked();

    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Label> countDownTimerText;
    Engine::RoutineHandle _countDownTimerRoutine;
    bool _isOpenedAutomatically = false;
};

/// What the event is, with the time to its end.
class EventIntroView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventIntroView>& type);

    void Show();
    void Hide();

private:
    Engine::Ref<Engine::Label> countDownTimerText;
    Engine::RoutineHandle _countDownTimerRoutine;
};

/// The pop-up that holds the early-access offer or the introduction.
class EventAccessView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventAccessView>& type);

    void Show(bool isEarlyAccess, Christmas::ChristmasController& controller, bool isShowingAutomatically);
    void EarlyAccessNoThanksButtonClicked();
    void StartEventUnlockButtonClicked();

private:
    void OnCreate() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<EarlyAccessView> earlyAccessContent;
    Engine::Ref<EventIntroView> eventAccessContent;
    Engine::Ref<Engine::Entity> earlyAccessSkipButtonObj;
};

/// A short burst when the event opens, once.
class EventUnlockEffectView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventUnlockEffectView>& type);

private:
    void OnCreate() override;
    void Play();

    Engine::Ref<Engine::Entity> eventUnlockEffectObj;
};

/// The event's backdrop, there while the event is.
class BackgroundView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BackgroundView>& type);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Entity> backgroundContentParent;
};

}
