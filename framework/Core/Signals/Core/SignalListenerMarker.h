#pragma once

#include "engine/Scene/Component.h"

namespace Velmor::Core {

/// Has `SignalModule` subscribe the receivers of this entity's components (not its children's) at the next scene load.
class SignalListenerMarker final : public Engine::Component {};

/// Added by `SignalModule` to a marked entity, to learn when it goes.
class SignalCleanupHook final : public Engine::Component {
public:
    Engine::Event<> OnDestroyed;

private:
    void OnDestroy() override { OnDestroyed(); }
};

}
