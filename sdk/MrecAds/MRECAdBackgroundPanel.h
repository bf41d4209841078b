#pragma once

#include "sdk/UI/VelmorSDKUIPanel.h"

namespace Velmor {

struct MRECAdsController {
    /// Shows or hides the panel behind the medium rectangle.
    static inline Engine::GlobalEvent<bool> OnSetMrecUIActive;
};

/// Lies behind the medium rectangle. A press on it takes both away.
class MRECAdBackgroundPanel final : public VelmorSDKUIPanel {
public:
    static void Describe(Engine::TypeBuilder<MRECAdBackgroundPanel>& type);

    void OnMRECPanelClicked();
};

}
