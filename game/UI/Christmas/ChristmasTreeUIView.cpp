/*
 * Runs the screen over the Christmas tree from opening to closing. Show takes over banners, music
 * and countdown and listens for the event's end; CloseNow gives all that back and stops listening,
 * so a closed screen does not react to the end. ShowEventEnd serves both an end that comes while
 * the screen is open and one already past when it opens.
 */
#include "game/UI/Christmas/ChristmasTreeUIView.h"

#include "engine/Core/Async/Wait.h"
#include "game/Ads/AdsHelper.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/Christmas/EventCountdown.h"
#include "game/UI/RewardPanel/RewardPanel.h"

namespace Ostrand::UI {

using namespace Engine;
using Ads::AdsHelper;
using Christmas::ChristmasController;
using Christmas::ChristmasEvents;
using Core::SaveGameSystem;

ENGINE_TYPE(ChristmasTreeUIView, Component);

void ChristmasTreeUIView::Describe(TypeBuilder<ChristmasTreeUIView>& type) {
    // Fields and methods are bound under these strings, so a renamed member must keep its string
    // for data that uses it.
    type.Field("canvasGroup", &ChristmasTreeUIView::canvasGroup)
        .Field("treeController", &ChristmasTreeUIView::treeController)
        .Field("infoButton", &ChristmasTreeUIView::infoButton)
        .Field("tutorialPanel", &ChristmasTreeUIView::tutorialPanel)
        .Field("eventFinishPanel", &ChristmasTreeUIView::eventFinishPanel)
        .Field("countDownTimerText", &ChristmasTreeUIView::countDownTimerText)
        .Field("continueButton", &ChristmasTreeUIView::continueButton)
        .Field("eventMusic", &ChristmasTreeUIView::eventMusic)
        .Field("homeMusic", &ChristmasTreeUIView::homeMusic)
        .Field("_eventFinishPanelDisappearDelay", &ChristmasTreeUIView::_eventFinishPanelDisappearDelay)
        .Method("CloseNow", &ChristmasTreeUIView::CloseNow)
        .Method("HandleTutorialPanelClosed", &ChristmasTreeUIView::HandleTutorialPanelClosed);
}

void ChristmasTreeUIView::OnCreate() {
    // During early access EventAccessView answers this same event instead, so one request opens
    // one of the two screens.
    ChristmasEvents::OnShowMainEventUI.Subscribe(this, [this] {
        const Ref<ChristmasController> controller = ChristmasController::Instance();
        if (controller && !controller->IsEarlyAccessActive()) Show();
    });
    continueButton->OnClick.Subscribe(this, &ChristmasTreeUIView::CloseNow);
    // Subscribed here and not in Show, so an unlocked reward gets its panel whether or not this
    // screen is open.
    ChristmasEvents::OnRewardUnlocked.Subscribe(this, [](Velmor::Rewards::ARewardDefinition& reward) {
        if (const Ref<RewardPanel> panel = RewardPanel::Instance()) panel->Show().InitReward(reward, {}, true);
    });
}

void ChristmasTreeUIView::OnFirstFrame() {
    infoButton->OnClick.Subscribe(this, &ChristmasTreeUIView::HandleInfoButtonClicked);
}

void ChristmasTreeUIView::Show() {
    const Ref<ChristmasController> controller = ChristmasController::Instance();
    if (!controller) return;
    AdsHelper::HideBanners();
    ChristmasEvents::OnEventEnd.Subscribe(this, &ChristmasTreeUIView::ShowEventEnd);
    ChristmasEvents::OnEventComplete.Subscribe(this, &ChristmasTreeUIView::ShowEventEnd);
    canvasGroup->SetShown(true);
    if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlayMusic(eventMusic);
    // Show may run again without a CloseNow in between, and the label must have one countdown.
    _countDownTimerRoutine.Stop();
    // No finish callback is passed: the end arrives as OnEventEnd, which ChristmasMenuButton
    // raises when its own countdown runs out.
    _countDownTimerRoutine = Run(EventCountdown(countDownTimerText, [] {
        const Ref<ChristmasController> current = ChristmasController::Instance();
        return current ? current->GetRemainingTime() : TimeSpan();
    }));
    const Ref<Christmas::ChristmasSystemData> data = controller->SystemData();
    // Finished time or a full set of milestones is enough. Without system data the milestones
    // alone decide.
    if ((data && data->IsTimeFinished()) || controller->IsAllMilestonesUnlocked()) {
        ShowEventEnd();
    } else {
        // The result is applied both ways, so false also switches off a tutorial that was still
        // on.
        tutorialPanel->SetActive(Christmas::ChristmasTreeController::TakeFirstTutorial());
    }
    // CloseNow switches Continue off, so at the next opening it comes back a second late.
    CallAfterReal(*this, 1, [this] { continueButton->GetEntity().SetActive(true); });
}

// Besides showing the panel, this grants the controller's last reward, so calling it is more than
// a change of display.
void ChristmasTreeUIView::ShowEventEnd() {
    eventFinishPanel->SetActive(true);
    if (const Ref<ChristmasController> controller = ChristmasController::Instance())
        controller->GainReward(controller->GetLastReward());
    // Only the end panel goes away, by default after 5 seconds; the screen itself stays until
    // CloseNow.
    CallAfterReal(*this, float(_eventFinishPanelDisappearDelay), [this] { eventFinishPanel->SetActive(false); });
}

void ChristmasTreeUIView::CloseNow() {
    AdsHelper::DisplayBanners();
    canvasGroup->SetShown(false);
    Tree().HideTree();
    continueButton->GetEntity().SetActive(false);
    tutorialPanel->SetActive(false);
    ChristmasEvents::OnEventEnd.Unsubscribe(this);
    ChristmasEvents::OnEventComplete.Unsubscribe(this);
    ChristmasEvents::OnMainMenuButtonHide();
    _countDownTimerRoutine.Stop();
    _countDownTimerRoutine = {};
    if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlayMusic(homeMusic);
}

// Returns a reference, so callers need either the field set or a tree controller in the scene.
Christmas::ChristmasTreeController& ChristmasTreeUIView::Tree() const {
    return treeController ? *treeController : *Christmas::ChristmasTreeController::Instance();
}

void ChristmasTreeUIView::HandleInfoButtonClicked() {
    tutorialPanel->SetActive(true);
}

// Closing the tutorial, be it the first one or one reopened with the info button, starts the
// progress update with the score saved at that moment.
void ChristmasTreeUIView::HandleTutorialPanelClosed() {
    tutorialPanel->SetActive(false);
    Tree().StartProgressUpdate(SaveGameSystem::Read().christmasEventScore);
}

}
