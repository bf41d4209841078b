/*
 * Answers a press on the panel by hiding the medium rectangles and then raising the event that
 * switches their background off.
 */
#include "sdk/MrecAds/MRECAdBackgroundPanel.h"

#include "sdk/VelmorSDK.h"

namespace Velmor {

ENGINE_TYPE(MRECAdBackgroundPanel, VelmorSDKUIPanel);

void MRECAdBackgroundPanel::Describe(Engine::TypeBuilder<MRECAdBackgroundPanel>& type) {
    type.Method("OnMRECPanelClicked", &MRECAdBackgroundPanel::OnMRECPanelClicked);
}

void MRECAdBackgroundPanel::OnMRECPanelClicked() {
    VelmorSDK::Monetization::HideMRECs();
    MRECAdsController::OnSetMrecUIActive(false);
}

}
