#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// Destroys its entity some seconds after it starts, whether or not it is still active then.
class DelayedKill final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DelayedKill>& type);

private:
    void OnFirstFrame() override;

    float killTime = 0;
};

}
