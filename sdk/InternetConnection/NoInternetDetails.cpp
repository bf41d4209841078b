/*
 * Drives the details shown while the game is offline. While the routine runs, it unlocks the
 * continue button according to `InternetConnectionController`; pressing the button asks that
 * controller for a full check, whose event announces the change. Nothing here closes the screen
 * itself. The default variant also takes its wording from the settings.
 */
#include "sdk/InternetConnection/NoInternetDetails.h"

#include "sdk/InternetConnection/InternetConnectionController.h"
#include "sdk/Settings.h"

namespace Velmor {

using namespace Engine;

ENGINE_TYPE(NoInternetDetailBaseClass, Component);
ENGINE_TYPE(NoInternetConnectionDetailsDefaultPanel, NoInternetDetailBaseClass);
ENGINE_TYPE(NoInternetDetailsCustomPanel, NoInternetDetailBaseClass);

void NoInternetDetailBaseClass::Describe(TypeBuilder<NoInternetDetailBaseClass>& type) {
    type.Field("continueButton", &NoInternetDetailBaseClass::continueButton)
        .Method("OnContinueButtonClicked", &NoInternetDetailBaseClass::OnContinueButtonClicked);
}

void NoInternetDetailBaseClass::OnEnable() {
    // Without a button the routine is not started, since its loop uses the button on each pass.
    if (!continueButton) return Log::Error("Pls Assign the Continue button");
    Run(WatchConnection());
}

Routine NoInternetDetailBaseClass::WatchConnection() {
    while (true) {
        // Set before the wait, so the button is right from the start; after that it can lag behind
        // the connection by about a second.
        continueButton->SetInteractable(InternetConnectionController::Instance()->IsInternetConnected());
        co_await RealSeconds(RepeatRateInterval);
    }
}

void NoInternetDetailBaseClass::OnContinueButtonClicked() {
    InternetConnectionController::Instance()->CheckInternetConnection();
}

void NoInternetConnectionDetailsDefaultPanel::Describe(TypeBuilder<NoInternetConnectionDetailsDefaultPanel>& type) {
    type.Field("titleText", &NoInternetConnectionDetailsDefaultPanel::titleText)
        .Field("descriptionText", &NoInternetConnectionDetailsDefaultPanel::descriptionText);
}

void NoInternetConnectionDetailsDefaultPanel::Initialize(const InternetConnectionSettings& settings) const {
    // An empty setting keeps the text the label already has.
    if (!settings.internetConnectionPanelTitle.empty()) titleText->SetText(settings.internetConnectionPanelTitle);
    if (!settings.internetConnectionPanelDescription.empty())
        descriptionText->SetText(settings.internetConnectionPanelDescription);
}

}
