/*
 * Runs the feedback form from choosing a category to the thank-you view. Enabling the panel resets
 * it; a click on send then checks the category and the text, and hands both to
 * `FeedbackReportController`. Success swaps the two views, while a missing entry or a failed send
 * shakes the button. The animations all belong to this panel, so `StopAnimations` can end them
 * together and put back the resting look.
 */
#include "sdk/FeedbackReport/FeedbackReportPanel.h"

#include "engine/Localization/Localization.h"
#include "sdk/FeedbackReport/FeedbackReportController.h"

namespace Velmor {

using namespace Engine;

namespace {

constexpr float AnimationDurationShort = 0.1f;
constexpr float AnimationDurationMedium = 0.2f;
constexpr float LerpDuration = 0.5f;
constexpr float ShakeDegrees = 15;

}

ENGINE_TYPE(FeedbackReportPanel, VelmorSDKUIPanel);

void FeedbackReportPanel::Describe(TypeBuilder<FeedbackReportPanel>& type) {
    using Self = FeedbackReportPanel;
    type.Field("categoryText", &Self::categoryText)
        .Field("messageDetailsInputField", &Self::messageDetailsInputField)
        .Field("categoryMenu", &Self::categoryMenu)
        .Field("sendFeedbackView", &Self::sendFeedbackView)
        .Field("feedbackSentView", &Self::feedbackSentView)
        .Field("sendButton", &Self::sendButton)
        .Field("messageDetailsInputFieldBackground", &Self::messageDetailsInputFieldBackground)
        .Field("categoryMenuBackground", &Self::categoryMenuBackground)
        .Field("defaultViewBackgroundColor", &Self::defaultViewBackgroundColor)
        .Field("failViewBackgroundColor", &Self::failViewBackgroundColor);
    type.Method("OnExpandCategoryMenuClicked", &Self::OnExpandCategoryMenuClicked)
        .Method("OnCategorySelected", &Self::OnCategorySelected)
        .Method("OnSendButtonClicked", &Self::OnSendButtonClicked)
        .Method("OnClosePanelClicked", &Self::OnClosePanelClicked);
}

void FeedbackReportPanel::ResetPanel() {
    sendFeedbackView->SetActive(true);
    feedbackSentView->SetActive(false);
    categoryMenu->SetActive(false);
    // An empty category means that nothing has been chosen. The default label is display text only
    // and never reaches the report.
    _category.clear();
    categoryText->SetText(Localization::Translate(DefaultCategoryText));
    messageDetailsInputField->SetText("");
    StopAnimations();
}

void FeedbackReportPanel::OnCategorySelected(std::string category) {
    // The untranslated term is kept for the report, so its category does not depend on the
    // player's language; only the label is translated.
    _category = std::move(category);
    categoryText->SetText(Localization::Translate(_category));
    categoryText->SetAlpha(1);
    categoryMenu->SetActive(false);
}

void FeedbackReportPanel::OnSendButtonClicked() {
    // The checks stop at the first gap, so with both entries missing only the category background
    // flashes.
    if (_category.empty()) return TriggerValidationAnimation(*categoryMenuBackground);
    if (messageDetailsInputField->GetText().empty())
        return TriggerValidationAnimation(*messageDetailsInputFieldBackground);
    // Further clicks while a report is on its way do nothing; without this test the controller
    // would return false and the button would shake as if the send had failed.
    if (!FeedbackReportController::Instance()->IsSending()) Send();
}

Task<> FeedbackReportPanel::Send() {
    // On failure the form stays open with the category and text untouched, ready for another try.
    if (!co_await FeedbackReportController::Instance()->SendFeedback(_category, messageDetailsInputField->GetText()))
        co_return AnimateSendButtonShake();
    sendFeedbackView->SetActive(false);
    feedbackSentView->SetActive(true);
}

void FeedbackReportPanel::OnClosePanelClicked() {
    FeedbackReportController::SetFeedbackReportPanelActive(false);
}

void FeedbackReportPanel::TriggerValidationAnimation(Graphic& background) {
    // Must come before the fade is started: the shake begins with `StopAnimations`, which would
    // otherwise kill the fade and reset the background.
    AnimateSendButtonShake();
    const auto fadeTo = [&](Color color) {
        return Tween::To(background, &Graphic::GetColor, &Graphic::SetColor, color, LerpDuration).Ease(EEase::Linear);
    };
    // The background turns to the fail colour and back, 0.5 seconds each way, while the shake runs
    // alongside.
    Tween::Sequence(*this).Append(fadeTo(failViewBackgroundColor)).Append(fadeTo(defaultViewBackgroundColor));
}

void FeedbackReportPanel::AnimateSendButtonShake() {
    // Clears a shake still in progress, so that quick repeated clicks start from an upright button
    // instead of stacking.
    StopAnimations();
    const auto turnTo = [&](float degrees, float seconds, EEase ease) {
        return Tween::LocalRotateTo(*sendButton, Math::FromEuler({0, 0, degrees}), seconds).Ease(ease);
    };
    // The middle swing covers 30 degrees, from 15 to -15, and so gets twice the time of the outer
    // 15-degree ones. The whole shake lasts 0.1 + 0.2 + 0.1 = 0.4 seconds.
    Tween::Sequence(*this)
        .Append(turnTo(ShakeDegrees, AnimationDurationShort, EEase::OutQuad))
        .Append(turnTo(-ShakeDegrees, AnimationDurationMedium, EEase::InOutQuad))
        .Append(turnTo(0, AnimationDurationShort, EEase::OutQuad));
}

void FeedbackReportPanel::StopAnimations() {
    Tween::KillAll(*this);
    // A killed tween can leave its target halfway, so the rotation and both background colours are
    // set back by hand.
    sendButton->SetLocalEuler({});
    categoryMenuBackground->SetColor(defaultViewBackgroundColor);
    messageDetailsInputFieldBackground->SetColor(defaultViewBackgroundColor);
}

}
