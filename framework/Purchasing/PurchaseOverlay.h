#pragma once

#include "engine/Scene/Component.h"
#include "framework/Core/Modules/AModule.h"

namespace Velmor::Purchasing {

/// Covers the game during a purchase, and steps aside by itself if that never ends.
class PurchaseOverlay final : public Engine::Component {
public:
    void Initialize(float serveTime, int canvasSortOrder, bool useMaxServeTime);

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Engine::Routine HideLater();

    float _serveTime = 0;
    bool _useMaxServeTime = false;
};

struct PurchaseOverlayConfig final : Engine::Asset {
    static void Describe(Engine::TypeBuilder<PurchaseOverlayConfig>& type);

    Engine::Ref<Engine::Entity> purchaseOverlayTemplate;
    bool hasMaxDisplayTime = true;
    float overlayDisplayDuration = 15;
    int overlayCanvasSortOrder = 1000;
};

/// Shows the overlay from a purchase's request until it is resolved.
class PurchaseOverlayModule final : public Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<PurchaseOverlayModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;
    void CreateOverlay();
    void SetShown(bool isShown) const;

    Engine::Ref<PurchaseOverlayConfig> purchaseOverlayConfig;
    Engine::Ref<Engine::Entity> _purchaseOverlayInstance;
};

}
