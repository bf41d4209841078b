#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::UI {

/// The loss screen of a player's first levels: it stays a moment, then asks for the level again.
class SimpleLevelFailPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SimpleLevelFailPanel>& type);

    void EnablePanel();
    void DisablePanel();

private:
    Engine::Routine WaitThenMoveOn();

    float cooldownInSeconds = 2;

    Engine::RoutineHandle _timer;
};

}
