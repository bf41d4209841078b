#pragma once

#include "engine/Scene/Component.h"

namespace Velmor {

/// One of the SDK's own screens, which `VelmorSDKUIManager` shows and hides.
class VelmorSDKUIPanel : public Engine::Component {
public:
    /// Once, as the SDK's screens are set up. It hides the panel.
    virtual void Initialize() { SetPanelActive(false); }
    void SetPanelActive(bool isActive);
};

}
