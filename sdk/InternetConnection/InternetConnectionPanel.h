#pragma once

#include "sdk/InternetConnection/NoInternetDetails.h"
#include "sdk/UI/VelmorSDKUIPanel.h"

namespace Velmor {

/// The screen that stops the game while the phone is offline. The settings choose its details.
class InternetConnectionPanel final : public VelmorSDKUIPanel {
public:
    static void Describe(Engine::TypeBuilder<InternetConnectionPanel>& type);

    void Initialize() override;

private:
    void SetupInternetConnectionPanel();

    Engine::Ref<NoInternetConnectionDetailsDefaultPanel> noInternetDefaultPanel;
};

}
