#pragma once

#include "engine/Content/Bindings.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// Destroys its entity some seconds after it starts, and announces that first. Deactivating the entity calls it off.
class DestroyAfterDelay final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DestroyAfterDelay>& type);

    /// After the calls that content lists.
    Engine::Event<> OnDestruct;

private:
    void OnFirstFrame() override { Run(Destruct()); }
    Engine::Routine Destruct();

    float delay = 2;
    Engine::Bindings onDestruct;
};

}
