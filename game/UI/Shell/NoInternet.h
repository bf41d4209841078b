/*
 * Declares the remote flags for the two reactions to a lost connection, and the floating text and
 * popup that read them.
 */
#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::UI {

struct NoInternetConfigData {
    static void Describe(Engine::TypeBuilder<NoInternetConfigData>& type);

    // Both flags start as false, so a config that sets neither leaves both components idle.
    bool IsFloatingTextEnabled = false;
    bool IsPopupEnabled = false;
};

struct AllTgsNoInternetConfigData : Core::AllTGsOf<NoInternetConfigData> {};

class NoInternetRemoteConfigParameter final
    : public Core::RemoteParameter<NoInternetRemoteConfigParameter, AllTgsNoInternetConfigData> {
    Core::RemoteRules Rules() const override { return {.logName = "NoInternetRemoteConfigValue"}; }
};

/// Rises and fades when a rewarded advert has failed.
class NoInternetFloatingText final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NoInternetFloatingText>& type);

private:
    void OnFirstFrame() override;
    void Play();

    Engine::Ref<Engine::Entity> uiParent;
    Engine::Ref<Engine::Label> popupText;
    // Added to the y of the start position, so a positive distance moves the label up.
    float _moveDistance = 450;
    // Seconds for the rise alone; the pop-in, pause and fade have fixed times in Play.
    float _duration = 3;
    // Filled on the first frame if the flag is on; Play puts the label back here.
    Engine::Vec2 _startPosition{0};
    // Kept so that a new Play can end the one still running.
    Engine::Tween _popupSequence;
};

/// Stays up until a retry or a level's load finds the connection back.
class NoInternetPopup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NoInternetPopup>& type);

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::Button> retryButton;
    Engine::Ref<Engine::Entity> root;
};

}
