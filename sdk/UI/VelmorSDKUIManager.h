#pragma once

#include "sdk/Singleton/VelmorSingleton.h"
#include "sdk/UI/VelmorSDKUIPanel.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// The canvas of the SDK's screens. It shows each when its event says so, above all that the game draws.
class VelmorSDKUIManager final : public UISingleton<VelmorSDKUIManager> {
public:
    static void Describe(Engine::TypeBuilder<VelmorSDKUIManager>& type);

private:
    static constexpr VelmorLogger Logger{"VelmorSDKUIManager"};
    static constexpr int CanvasSortingOrder = 32767;

    void OnCreate() override;
    bool InitializePanels();
    template <class Panel> void SetPanelActive(bool isActive);
    void SetSdkUiManagerOnTopOfUI();

    std::vector<Engine::Ref<VelmorSDKUIPanel>> velmorSdkUiPanels;
};

}
