/*
 * Shows or hides a panel by switching its whole entity, after logging the change with the panel's
 * type name.
 */
#include "sdk/UI/VelmorSDKUIPanel.h"

#include "sdk/VelmorLogger.h"

namespace Velmor {

ENGINE_TYPE(VelmorSDKUIPanel, Engine::Component);

void VelmorSDKUIPanel::SetPanelActive(bool isActive) {
    VelmorLogger("VelmorSDKUIPanel").Debug("Setting {} :  to {}", GetType().Name(), TruthText(isActive));
    GetEntity().SetActive(isActive);
}

}
