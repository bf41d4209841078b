#pragma once

#include "sdk/ForceUpdate/ForceUpdateController.h"
#include "sdk/UI/VelmorSDKUIPanel.h"

namespace Velmor {

class ForceUpdateUIPanel final : public VelmorSDKUIPanel {};

/// The card on the update screen, which has a close button unless the update is a hard one.
class ForceUpdateDetailsPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ForceUpdateDetailsPanel>& type);

    void OnUpdateButtonClicked() { ForceUpdateController::OnUpdateButtonClicked(); }
    void OnCloseButtonClicked() { ForceUpdateController::OnCloseButtonClicked(); }

private:
    void OnEnable() override;
    void Refresh() const;

    Engine::Ref<Engine::Entity> closeButton;
};

}
