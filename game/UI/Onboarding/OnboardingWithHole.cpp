/*
 * Lays out an onboarding step around a hole: finger, message, arrow and OK button are each set or
 * hidden anew with every call, so steps can follow one another without hiding in between. The OK
 * button merely runs the caller's callback; closing is left to `HideOnboarding`.
 */
#include "game/UI/Onboarding/OnboardingWithHole.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(UI_OnboardingMessage, Component);
ENGINE_TYPE(OnboardingWithHole, UIGroup);

void UI_OnboardingMessage::Describe(TypeBuilder<UI_OnboardingMessage>& type) {
    type.Field("_message", &UI_OnboardingMessage::_message);
}

void UI_OnboardingMessage::Show(const Core::OnboardingMessageInfo& info) {
    // Size and position come from the caller with each message, so nothing of the previous one
    // remains.
    UiRect::Of(GetEntity()).SetSizeDelta(info.size);
    GetTransform().SetPosition(info.pos);
    _message->SetText(info.text);
}

void OnboardingWithHole::Describe(TypeBuilder<OnboardingWithHole>& type) {
    type.Field("hole", &OnboardingWithHole::hole)
        .Field("message", &OnboardingWithHole::message)
        .Field("finger", &OnboardingWithHole::finger)
        .Field("arrow", &OnboardingWithHole::arrow)
        .Field("btnOk", &OnboardingWithHole::btnOk);
}

void OnboardingWithHole::ShowOnboarding(Vec3 holePos, Vec2 holeSize, bool isFingerActive,
                                        std::optional<Core::OnboardingMessageInfo> messageInfo,
                                        std::optional<Core::OnboardingArrowInfo> arrowInfo,
                                        std::function<void()> btnOkCallback) {
    Show();
    hole->SetSizeDelta(holeSize);
    hole->GetTransform().SetPosition(holePos);
    finger->SetActive(isFingerActive);
    // The finger points at the hole's own position, and is moved even while hidden.
    finger->GetTransform().SetPosition(holePos);

    message->GetEntity().SetActive(messageInfo.has_value());
    if (messageInfo) message->Show(*messageInfo);

    arrow->SetActive(arrowInfo.has_value());
    if (arrowInfo) {
        arrow->GetTransform().SetPosition(arrowInfo->pos);
        arrow->GetTransform().SetLocalEuler({0, 0, arrowInfo->directionAngle});
    }

    // Drops the previous step's callback first; otherwise one tap would run the callbacks of both
    // steps.
    btnOk->OnClick.Unsubscribe(this);
    // Tested before the callback is moved away. Without one the button is hidden.
    btnOk->GetEntity().SetActive(btnOkCallback != nullptr);
    if (btnOkCallback) btnOk->OnClick.Subscribe(this, std::move(btnOkCallback));
}

void OnboardingWithHole::HideOnboarding() {
    btnOk->OnClick.Unsubscribe(this);
    CloseNow();
}

}
