#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// Sets the pace of frames when it starts.
class FpsLimiter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FpsLimiter>& type);

private:
    void OnFirstFrame() override;

    int targetFPS = 0;  ///< Holds while `vSyncCount` is 0.
    int vSyncCount = 1; ///< From 0 to 2.
};

}
