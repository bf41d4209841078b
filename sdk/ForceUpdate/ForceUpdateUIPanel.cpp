/*
 * Keeps the close button of the update card in step with the latest verdict, and forwards the
 * card's clicks to `ForceUpdateController`.
 */
#include "sdk/ForceUpdate/ForceUpdateUIPanel.h"

namespace Velmor {

ENGINE_TYPE(ForceUpdateUIPanel, VelmorSDKUIPanel);
ENGINE_TYPE(ForceUpdateDetailsPanel, Engine::Component);

void ForceUpdateDetailsPanel::Describe(Engine::TypeBuilder<ForceUpdateDetailsPanel>& type) {
    type.Field("closeButton", &ForceUpdateDetailsPanel::closeButton)
        .Method("OnUpdateButtonClicked", &ForceUpdateDetailsPanel::OnUpdateButtonClicked)
        .Method("OnCloseButtonClicked", &ForceUpdateDetailsPanel::OnCloseButtonClicked);
}

void ForceUpdateDetailsPanel::OnEnable() {
    ForceUpdateController::OnForceUpdatePanelActive.SubscribeWhileEnabled(this, &ForceUpdateDetailsPanel::Refresh);
    // The subscription covers only later events, so a verdict reached before the card was enabled
    // has to be read here.
    Refresh();
}

void ForceUpdateDetailsPanel::Refresh() const {
    closeButton->SetActive(ForceUpdateController::CurrentUpdateType() != UpdateTypes::Hard);
}

}
