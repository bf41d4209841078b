#pragma once

#include "framework/Core/Modules/AModule.h"
#include "framework/DeepLinks/DeepLinkService.h"

namespace Velmor::DeepLinks {

/// Starts the service, and handles the link that opened the game. List it below those that listen for links.
class DeepLinkModule final : public Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<DeepLinkModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;

    Engine::Ref<DeepLinkServiceConfig> config;
    std::unique_ptr<DeepLinkService> _deepLinkService;
};

/// Lets every link's event report itself.
class DeepLinkTrackingModule final : public Core::AModule {
    Engine::Task<bool> ActivateModule() override;
};

}
