#pragma once

#include "framework/Core/Modules/AModule.h"

namespace Ostrand::Core {

/// Sends the game's own event for a friend's link.
class DeepLinkTrackingModule final : public Velmor::Core::AModule {
    Engine::Task<bool> ActivateModule() override;
};

}
