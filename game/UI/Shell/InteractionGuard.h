#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::UI {

/// Lets taps pass through its button for a while after each click.
class InteractionGuard final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InteractionGuard>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine Protect();

    float protectionDuration = 2;
};

}
