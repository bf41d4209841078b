/*
 * Covers the screen while a purchase is under way. The module listens to the purchase events and
 * switches one overlay entity on and off; the component on that entity starts a countdown whenever
 * it is enabled and switches the entity off itself if no answer comes first. The entity is made
 * once, from the config's template, and kept for later purchases.
 */
#include "framework/Purchasing/PurchaseOverlay.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Ui/Canvas.h"
#include "framework/Purchasing/IAPEvents.h"

namespace Velmor::Purchasing {

using namespace Engine;

ENGINE_TYPE(PurchaseOverlay, Component);
ENGINE_TYPE(PurchaseOverlayConfig, Asset);
ENGINE_TYPE(PurchaseOverlayModule, Core::AModule);

void PurchaseOverlay::Initialize(float serveTime, int canvasSortOrder, bool useMaxServeTime) {
    _serveTime = serveTime;
    _useMaxServeTime = useMaxServeTime;
    GetEntity().GetOrAddComponent<Canvas>().SetSortOrder(canvasSortOrder);
}

void PurchaseOverlay::OnEnable() {
    if (_useMaxServeTime) Run(HideLater());
}

// Disabling stops this routine, so each showing gets its full time: with 15 seconds, an overlay
// hidden at 10 and shown again at 12 stays until 27, not 15.
Routine PurchaseOverlay::HideLater() {
    co_await Seconds(_serveTime);
    GetEntity().SetActive(false);
}

void PurchaseOverlayConfig::Describe(TypeBuilder<PurchaseOverlayConfig>& type) {
    type.Field("purchaseOverlayTemplate", &PurchaseOverlayConfig::purchaseOverlayTemplate)
        .Field("hasMaxDisplayTime", &PurchaseOverlayConfig::hasMaxDisplayTime)
        .Field("overlayDisplayDuration", &PurchaseOverlayConfig::overlayDisplayDuration)
        .Field("overlayCanvasSortOrder", &PurchaseOverlayConfig::overlayCanvasSortOrder);
}

void PurchaseOverlayModule::Describe(TypeBuilder<PurchaseOverlayModule>& type) {
    type.Field("purchaseOverlayConfig", &PurchaseOverlayModule::purchaseOverlayConfig);
}

Task<bool> PurchaseOverlayModule::ActivateModule() {
    IAPEvents::OnPurchaseRequested.Subscribe(this, [this] { SetShown(true); });
    IAPEvents::OnPurchaseRequestResolved.Subscribe(this, [this] { SetShown(false); });
    // A missing overlay does not fail the module, which reports success either way.
    if (!_purchaseOverlayInstance) CreateOverlay();
    co_return true;
}

void PurchaseOverlayModule::CreateOverlay() {
    const Ref<PurchaseOverlayConfig> config = purchaseOverlayConfig;
    if (!config || !config->purchaseOverlayTemplate) {
        Log::Error("The purchase overlay's config or its template is not assigned. This does not break the game, but "
                   "the overlay will not be shown.");
        return;
    }

    Entity& overlay = Instantiate(*config->purchaseOverlayTemplate);
    // Until `Initialize` has run, `_useMaxServeTime` is false, so an `OnEnable` that comes as the
    // component is added starts no countdown.
    overlay.AddComponent<PurchaseOverlay>().Initialize(config->overlayDisplayDuration, config->overlayCanvasSortOrder,
                                                       config->hasMaxDisplayTime);
    overlay.SetActive(false);
    overlay.MakePersistent();
    _purchaseOverlayInstance = &overlay;
}

void PurchaseOverlayModule::SetShown(bool isShown) const {
    // Null when the config or template was missing; both events then change nothing.
    if (_purchaseOverlayInstance) _purchaseOverlayInstance->SetActive(isShown);
}

}
