#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// Starts a curtain's animation a random moment into its cycle, so that several curtains do not sway as one.
class CurtainStartSync final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CurtainStartSync>& type);

private:
    void OnFirstFrame() override;

    float randomJitterSeconds = 0; ///< With 0, the cycle starts at its beginning.
};

}
