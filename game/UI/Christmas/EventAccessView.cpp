/*
 * Drives the pop-up around the event's start, with the unlock effect and the backdrop.
 * EventAccessView picks between the early-access offer and the introduction, which each run their
 * own countdown. The offer unlocks through a rewarded video and the start button through
 * OnEventUnlocked; EventUnlockEffectView plays on either unlock event. BackgroundView works apart
 * from these and follows OnUISetActive.
 */
#include "game/UI/Christmas/EventAccessView.h"

#include "engine/Core/Async/Wait.h"
#include "game/Ads/AdsHelper.h"
#include "game/UI/Christmas/EventCountdown.h"

namespace Ostrand::UI {

using namespace Engine;
using Christmas::ChristmasController;
using Christmas::ChristmasEvents;

ENGINE_TYPE(EarlyAccessView, Component);
ENGINE_TYPE(EventIntroView, Component);
ENGINE_TYPE(EventAccessView, Component);
ENGINE_TYPE(EventUnlockEffectView, Component);
ENGINE_TYPE(BackgroundView, Component);

void EarlyAccessView::Describe(TypeBuilder<EarlyAccessView>& type) {
    type.Field("unlockButton", &EarlyAccessView::unlockButton)
        .Field("countDownTimerText", &EarlyAccessView::countDownTimerText);
}

void EarlyAccessView::OnCreate() {
    unlockButton->OnClick.Subscribe(this, &EarlyAccessView::OnUnlockButtonClicked);
}

// Covers the case where the entity is switched off by something other than Hide.
void EarlyAccessView::OnDisable() {
    _countDownTimerRoutine.Stop();
}

void EarlyAccessView::Show(ChristmasController& controller, bool isOpenedAutomatically) {
    _isOpenedAutomatically = isOpenedAutomatically;
    GetEntity().SetActive(true);
    _countDownTimerRoutine.Stop();
    // The routine outlives this call, so it holds a Ref and checks it instead of using the
    // reference parameter.
    _countDownTimerRoutine = Run(EventCountdown(countDownTimerText, [controller = Ref(&controller)] {
        return controller ? controller->GetEarlyAccessRemainingTime() : TimeSpan();
    }));
}

void EarlyAccessView::Hide() {
    _countDownTimerRoutine.Stop();
    GetEntity().SetActive(false);
}

void EarlyAccessView::OnUnlockButtonClicked() {
    // The click itself leaves the pop-up open. The unlock is handed over as the video's callback,
    // and EventAccessView hides when OnEarlyAccessUnlock arrives.
    Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_ChristmasEarlyAccessUnlock,
                                      &ChristmasController::UnlockEarlyAccess);
}

void EventIntroView::Describe(TypeBuilder<EventIntroView>& type) {
    type.Field("countDownTimerText", &EventIntroView::countDownTimerText);
}

void EventIntroView::Show() {
    GetEntity().SetActive(true);
    _countDownTimerRoutine.Stop();
    // When the event's time runs out the introduction hides itself; the early-access offer has no
    // such callback.
    _countDownTimerRoutine = Run(EventCountdown(
        countDownTimerText,
        [] {
            const Ref<ChristmasController> controller = ChristmasController::Instance();
            return controller ? controller->GetRemainingTime() : TimeSpan();
        },
        [this] { Hide(); }));
}

void EventIntroView::Hide() {
    _countDownTimerRoutine.Stop();
    _countDownTimerRoutine = {};
    GetEntity().SetActive(false);
}

void EventAccessView::Describe(TypeBuilder<EventAccessView>& type) {
    type.Field("canvasGroup", &EventAccessView::canvasGroup)
        .Field("earlyAccessContent", &EventAccessView::earlyAccessContent)
        .Field("eventAccessContent", &EventAccessView::eventAccessContent)
        .Field("earlyAccessSkipButtonObj", &EventAccessView::earlyAccessSkipButtonObj)
        .Method("EarlyAccessNoThanksButtonClicked", &EventAccessView::EarlyAccessNoThanksButtonClicked)
        .Method("StartEventUnlockButtonClicked", &EventAccessView::StartEventUnlockButtonClicked);
}

void EventAccessView::OnCreate() {
    // Outside early access this request is left to ChristmasTreeUIView.
    ChristmasEvents::OnShowMainEventUI.Subscribe(this, [this] {
        const Ref<ChristmasController> controller = ChristmasController::Instance();
        if (controller && controller->IsEarlyAccessActive()) Show(true, *controller, false);
    });
    // Only the canvas group is hidden. The contents keep their state until the next Show sets them
    // both.
    ChristmasEvents::OnEarlyAccessUnlock.Subscribe(this, [this] { canvasGroup->SetShown(false); });
    // Unlike a request for the main screen, the automatic pop-up can open with either content.
    ChristmasEvents::OnPopUpAutoTrigger.Subscribe(
        this, [this](ChristmasController& controller) { Show(controller.IsEarlyAccessActive(), controller, true); });
}

// Both branches set the two contents and the skip button, so the result does not depend on what
// was shown before.
void EventAccessView::Show(bool isEarlyAccess, ChristmasController& controller, bool isShowingAutomatically) {
    canvasGroup->SetShown(true);
    if (isEarlyAccess) {
        earlyAccessContent->Show(controller, isShowingAutomatically);
        eventAccessContent->Hide();
        earlyAccessSkipButtonObj->SetActive(true);
    } else {
        earlyAccessSkipButtonObj->SetActive(false);
        earlyAccessContent->Hide();
        eventAccessContent->Show();
    }
}

// Refusing swaps the offer for the introduction and hides the pop-up, without raising an unlock.
// The offer can return, as Show chooses the content anew.
void EventAccessView::EarlyAccessNoThanksButtonClicked() {
    earlyAccessContent->Hide();
    eventAccessContent->Show();
    canvasGroup->SetShown(false);
}

void EventAccessView::StartEventUnlockButtonClicked() {
    earlyAccessContent->Hide();
    eventAccessContent->Hide();
    canvasGroup->SetShown(false);
    // Raised last, so that listeners run with the pop-up already hidden and both countdowns
    // stopped.
    ChristmasEvents::OnEventUnlocked();
}

void EventUnlockEffectView::Describe(TypeBuilder<EventUnlockEffectView>& type) {
    type.Field("eventUnlockEffectObj", &EventUnlockEffectView::eventUnlockEffectObj);
}

void EventUnlockEffectView::OnCreate() {
    // Both subscriptions count only while this component is enabled. Play switches its entity off
    // at the end, which is what keeps the burst from repeating on a later unlock.
    ChristmasEvents::OnEventUnlocked.SubscribeWhileEnabled(this, &EventUnlockEffectView::Play);
    ChristmasEvents::OnEarlyAccessUnlock.SubscribeWhileEnabled(this, &EventUnlockEffectView::Play);
}

void EventUnlockEffectView::Play() {
    eventUnlockEffectObj->SetActive(true);
    // Switches off this component's own entity, not just the effect, after 2 seconds.
    CallAfterReal(*this, 2, [this] { GetEntity().SetActive(false); });
}

void BackgroundView::Describe(TypeBuilder<BackgroundView>& type) {
    type.Field("backgroundContentParent", &BackgroundView::backgroundContentParent);
}

void BackgroundView::OnCreate() {
    // The content is switched and not this component's own entity, so the flag leaves the listener
    // itself active.
    ChristmasEvents::OnUISetActive.Subscribe(this,
                                             [this](bool isActive) { backgroundContentParent->SetActive(isActive); });
}

}
