/*
 * Shows and closes a panel by switching its entity, with a blocker over it during the intro time
 * and from the start of a delayed close. The outros and the closing timer run side by side, and
 * the timer alone decides when the panel goes.
 */
#include "game/UI/Base/UIGroup.h"

#include "engine/Core/Async/Wait.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(UIGroup, Component);

void UIGroup::Describe(TypeBuilder<UIGroup>& type) {
    type.Field("_introRaycastBlockTime", &UIGroup::_introRaycastBlockTime)
        .Field("_closeDelay", &UIGroup::_closeDelay)
        .Field("_initialUIControls", &UIGroup::_initialUIControls)
        .Field("_imgRaycastBlocker", &UIGroup::_imgRaycastBlocker);
    type.Method("Show", &UIGroup::Show).Method("OnBtnCloseClick", &UIGroup::OnBtnCloseClick);
}

void UIGroup::Show() {
    GetEntity().SetActive(true);
    Event_OnShow(*this);
}

void UIGroup::CloseNow() {
    _isInClosingProcess = false;
    if (!GetEntity().IsActiveSelf()) return;
    GetEntity().SetActive(false);
    // The panel is already inactive when listeners hear of it.
    Event_OnClose(*this);
}

void UIGroup::CloseWithDefaultDelay() {
    if (!GetEntity().IsActiveSelf()) return;
    SetRaycastBlockerActivation(true);
    // A second call during a close starts the wait afresh.
    StopCloseProcess();
    // Without a delay the outros are skipped.
    if (_closeDelay <= 0) return CloseNow();

    _isInClosingProcess = true;
    _closing = Run(Co_Close());
    for (const Ref<UIControl>& control : _initialUIControls)
        if (control->GetEntity().IsActive()) control->DoOutroWithDefaultDelay();
}

void UIGroup::SetRaycastBlockerActivation(bool isActive) {
    // A pending end of the intro block would otherwise lift a blocker that a close has just put
    // up.
    _introBlock.Stop();
    if (!_imgRaycastBlocker) return;
    _imgRaycastBlocker->SetEnabled(isActive);
    _imgRaycastBlocker->SetBlocksTaps(isActive);
}

void UIGroup::OnEnable() {
    StopCloseProcess();
    SetRaycastBlockerActivation(_introRaycastBlockTime > 0);
    if (_introRaycastBlockTime > 0) _introBlock = Run(Co_IntroRaycastBlocker());
}

void UIGroup::OnDisable() {
    StopCloseProcess();
    _isInClosingProcess = false;
    SetRaycastBlockerActivation(true);
}

void UIGroup::OnBtnCloseClick() {
    if (!_isInClosingProcess) CloseWithDefaultDelay();
}

Routine UIGroup::Co_IntroRaycastBlocker() {
    co_await Seconds(_introRaycastBlockTime);
    // The call below stops this handle, which must not be the running routine's own.
    _introBlock = {};
    SetRaycastBlockerActivation(false);
}

Routine UIGroup::Co_Close() {
    co_await Seconds(_closeDelay);
    // CloseNow leads to OnDisable, which stops this handle too.
    _closing = {};
    CloseNow();
}

}
