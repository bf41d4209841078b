/*
 * Holds two separate reactions to a lost connection: a floating text played by a signal, and a
 * popup that follows the reported connection status. Each reads its own remote flag once, on its
 * first frame, and with the flag off it never subscribes to anything.
 */
#include "game/UI/Shell/NoInternet.h"

#include "engine/Ui/UiRect.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "sdk/InternetConnection/InternetConnectionController.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::InternetConnectionController;

ENGINE_TYPE(NoInternetFloatingText, Component);
ENGINE_TYPE(NoInternetPopup, Component);

REMOTE_PARAMETER(NoInternetRemoteConfigParameter);

void NoInternetConfigData::Describe(TypeBuilder<NoInternetConfigData>& type) {
    type.Field("IsFloatingTextEnabled", &NoInternetConfigData::IsFloatingTextEnabled)
        .Field("IsPopupEnabled", &NoInternetConfigData::IsPopupEnabled);
}

void NoInternetFloatingText::Describe(TypeBuilder<NoInternetFloatingText>& type) {
    type.Field("uiParent", &NoInternetFloatingText::uiParent)
        .Field("popupText", &NoInternetFloatingText::popupText)
        .Field("_moveDistance", &NoInternetFloatingText::_moveDistance)
        .Field("_duration", &NoInternetFloatingText::_duration);
    // Names Play as the signal's handler; the subscribing itself is left to OnFirstFrame, which
    // does it only if the flag is on.
    type.Attribute(Velmor::Core::SignalReceiver<Core::NoInternetPopupSignal>(&NoInternetFloatingText::Play));
}

void NoInternetFloatingText::OnFirstFrame() {
    if (!NoInternetRemoteConfigParameter::Selected().IsFloatingTextEnabled) return;
    // Read before the first Play moves the label, since every later run starts again from this
    // point.
    _startPosition = UiRect::Of(popupText->GetEntity()).AnchoredPosition();
    Velmor::Core::SignalBus<Core::NoInternetPopupSignal>::Subscribe(this);
}

void NoInternetFloatingText::Play() {
    uiParent->SetActive(true);
    // The old sequence has to go before the label is reset: it would keep moving the label, and
    // its closing call would hide uiParent in the middle of the new run.
    _popupSequence.Kill();
    UiRect& rect = UiRect::Of(popupText->GetEntity());
    rect.SetAnchoredPosition(_startPosition);
    rect.GetTransform().SetLocalScale(Vec3(0));
    popupText->SetAlpha(1);

    // The pop-in and the rise run together: with the defaults, the label grows for 0.3 seconds
    // while it climbs 450 units in 3. The fade and the hiding of the parent come last, so the text
    // is gone before its parent is.
    _popupSequence =
        Tween::Sequence(*this)
            .Append(Tween::ScaleTo(rect.GetTransform(), 1, 0.3f).Ease(EEase::OutBack))
            .Join(Tween::To(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition,
                            _startPosition + Vec2(0, _moveDistance), _duration))
            .Wait(0.2f)
            .Append(Tween::Value(*this, 1.0f, 0, 0.5f, [this](float alpha) { popupText->SetAlpha(alpha); }))
            .Call([this] { uiParent->SetActive(false); });
}

void NoInternetPopup::Describe(TypeBuilder<NoInternetPopup>& type) {
    type.Field("retryButton", &NoInternetPopup::retryButton).Field("root", &NoInternetPopup::root);
}

void NoInternetPopup::OnFirstFrame() {
    if (!NoInternetRemoteConfigParameter::Selected().IsPopupEnabled) return root->SetActive(false);

    // The check leaves root alone. Only the status handler below shows or hides it, so root keeps
    // its state from the scene until a first status is reported.
    const auto check = [] { InternetConnectionController::Instance()->CheckInternetConnection(); };
    retryButton->OnClick.Subscribe(this, check);
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, check);
    InternetConnectionController::OnInternetConnectionStatusChanged.Subscribe(
        this, [this](bool isConnected) { root->SetActive(!isConnected); });
}

}
