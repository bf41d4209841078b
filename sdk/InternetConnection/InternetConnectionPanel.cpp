/*
 * Fills the no-internet screen once, at initialisation, with either the default details or a
 * custom template from the settings. Nothing is shown if the active test group has the check
 * turned off.
 */
#include "sdk/InternetConnection/InternetConnectionPanel.h"

#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;

ENGINE_TYPE(InternetConnectionPanel, VelmorSDKUIPanel);

void InternetConnectionPanel::Describe(TypeBuilder<InternetConnectionPanel>& type) {
    type.Field("noInternetDefaultPanel", &InternetConnectionPanel::noInternetDefaultPanel);
}

void InternetConnectionPanel::Initialize() {
    VelmorSDKUIPanel::Initialize();
    // Hidden before the choice is made, so each path that does not use the default details leaves
    // them hidden.
    noInternetDefaultPanel->GetEntity().SetActive(false);
    SetupInternetConnectionPanel();
}

void InternetConnectionPanel::SetupInternetConnectionPanel() {
    constexpr VelmorLogger Logger{"VelmorSDKUIPanel"};
    if (!VelmorSDKBehaviour::Instance()->ActiveTestGroupSettings().isInternetConnectionCheckEnabled) return;
    const std::optional<InternetConnectionSettings>& settings = Settings::Instance().internetConnectionSettings;
    if (!settings) return Logger.Error("internetConnectionPanel or internetConnectionSettings is null");

    if (!settings->isUsingCustomTemplate) {
        // The texts are set before the details are activated, so they do not appear with the old
        // wording.
        noInternetDefaultPanel->Initialize(*settings);
        noInternetDefaultPanel->GetEntity().SetActive(true);
    } else if (settings->customInternetConnectionPanelTemplate) {
        // The copy is created under this panel's own entity and activated explicitly.
        Instantiate(*settings->customInternetConnectionPanelTemplate, GetEntity()).SetActive(true);
    } else {
        Logger.Error("A custom no-internet panel was asked for, but none is assigned in the settings.");
    }
}

}
