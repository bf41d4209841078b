/*
 * Connects the SDK's events to its screens. On creation the manager hides every assigned panel,
 * subscribes to the events, and then catches up with a game update that was found earlier. Each
 * event carries a bool that ends in `SetPanelActive`, which picks the panel by its type and raises
 * the canvas when something is shown.
 */
#include "sdk/UI/VelmorSDKUIManager.h"

#include "engine/Ui/Canvas.h"
#include "sdk/FeedbackReport/FeedbackReportController.h"
#include "sdk/FeedbackReport/FeedbackReportPanel.h"
#include "sdk/ForceUpdate/ForceUpdateUIPanel.h"
#include "sdk/InternetConnection/InternetConnectionController.h"
#include "sdk/InternetConnection/InternetConnectionPanel.h"
#include "sdk/MrecAds/MRECAdBackgroundPanel.h"

namespace Velmor {

using namespace Engine;

ENGINE_TYPE(VelmorSDKUIManager, UISingleton<VelmorSDKUIManager>);

void VelmorSDKUIManager::Describe(TypeBuilder<VelmorSDKUIManager>& type) {
    type.Field("velmorSdkUiPanels", &VelmorSDKUIManager::velmorSdkUiPanels);
}

void VelmorSDKUIManager::OnCreate() {
    UISingleton::OnCreate();
    // The base class returns normally even after destroying a duplicate, so it has to be tested
    // for here. Stopping now keeps the duplicate, or a manager without canvas or panels, from
    // subscribing.
    if (!IsInstance() || !InitializePanels()) return;

    using Self = VelmorSDKUIManager;
    // The event carries true for connected, while the panel shows when there is no connection,
    // hence the negation. The events below already mean "show" by true and are bound directly.
    InternetConnectionController::OnInternetConnectionStatusChanged.Subscribe(
        this, [this](bool isConnected) { SetPanelActive<InternetConnectionPanel>(!isConnected); });
    MRECAdsController::OnSetMrecUIActive.Subscribe(this, &Self::SetPanelActive<MRECAdBackgroundPanel>);
    FeedbackReportController::SetFeedbackReportPanelActive.Subscribe(this, &Self::SetPanelActive<FeedbackReportPanel>);
    ForceUpdateController::OnForceUpdatePanelActive.Subscribe(this, &Self::SetPanelActive<ForceUpdateUIPanel>);
    GetEntity().MakePersistent();

    // An update may have been found wanting while the test group was still awaited.
    if (ForceUpdateController::CurrentUpdateType() != UpdateTypes::None) SetPanelActive<ForceUpdateUIPanel>(true);
}

bool VelmorSDKUIManager::InitializePanels() {
    if (!GetComponent<Canvas>()) {
        Logger.Error("VelmorSDKUIManager needs a Canvas on its own entity.");
        return false;
    }
    if (velmorSdkUiPanels.empty()) Logger.Warn("VelmorSDKUIPanels List is Null, Pls assign the UI Panel(s)");
    for (const Ref<VelmorSDKUIPanel>& panel : velmorSdkUiPanels) {
        if (panel)
            panel->Initialize();
        else
            Logger.Warn("VelmorSDKUIPanels List has empty slots, Pls either assign UI Panel or Remove the slot in "
                        "Inspector.");
    }
    // Empty slots are warned about but still count as entries: a list of one empty slot gives
    // true, an empty list false.
    return !velmorSdkUiPanels.empty();
}

template <class Panel> void VelmorSDKUIManager::SetPanelActive(bool isActive) {
    // The first panel of the type wins, so a second one of the same type in the list is not
    // switched.
    const auto panel = std::ranges::find_if(velmorSdkUiPanels, [](auto& each) { return !!each.template As<Panel>(); });
    if (panel != velmorSdkUiPanels.end())
        (*panel)->SetPanelActive(isActive);
    else
        Logger.Error("{}  not found in VelmorSdkUiPanels List.", TypeOf<Panel>().Name());
    // Raised at each showing, in case the order was changed since. Hiding leaves it as it is.
    if (isActive) SetSdkUiManagerOnTopOfUI();
}

void VelmorSDKUIManager::SetSdkUiManagerOnTopOfUI() {
    // `InitializePanels` has checked for the Canvas before any event could lead here.
    GetComponent<Canvas>()->SetSortOrder(CanvasSortingOrder);
    Logger.Debug("Setting VelmorSDKUiCanvas On top of UI");
}

}
