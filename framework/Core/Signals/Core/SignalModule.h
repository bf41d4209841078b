#pragma once

#include "engine/Scene/Component.h"
#include "framework/Core/Modules/AModule.h"
#include "framework/Core/Signals/Core/SignalAttributeSubscriber.h"

namespace Velmor::Core {

/// After every scene load, subscribes the components of all entities with a `SignalListenerMarker`, active or not.
class SignalModule final : public AModule {
private:
    Engine::Task<bool> ActivateModule() override;
    void RegisterAllListenersInScene();
    static void RegisterInterfaces(Engine::Component& component, const Engine::Type& type);
    void RegisterAttributedMethods(Engine::Component& component);

    SignalAttributeSubscriber _registeredInstances;
};

}
