/*
 * Listens for scene loads and connects the components of marked entities to signal buses in two
 * ways: through listener interfaces found in the type hierarchy, and through methods marked as
 * receivers. Each load scans again, so an entity that is still present is visited repeatedly
 * without being subscribed twice.
 */
#include "framework/Core/Signals/Core/SignalModule.h"

#include "engine/Scene/Scene.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalListenerMarker.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(SignalModule, AModule);
ENGINE_TYPE(SignalListenerMarker, Component);
ENGINE_TYPE(SignalCleanupHook, Component);

Task<bool> SignalModule::ActivateModule() {
    Scenes::OnLoaded.Subscribe(this, &SignalModule::RegisterAllListenersInScene);
    co_return true;
}

void SignalModule::RegisterAllListenersInScene() {
    for (const Ref<SignalListenerMarker>& marker : Scenes::FindAll<SignalListenerMarker>(EInclude::Inactive)) {
        for (const Ref<Component>& component : marker->GetEntity().GetComponents<Component>()) {
            RegisterInterfaces(*component, component->GetType());
            RegisterAttributedMethods(*component);
        }
    }
}

void SignalModule::RegisterInterfaces(Component& component, const Type& type) {
    // A listener reached by several paths through bases and interfaces is still held once, because
    // the bus removes it before adding it.
    if (const auto* listener = type.FindAttribute<SignalListenerAttribute>(false)) listener->subscribe(component);
    for (const Type* interface : type.Interfaces()) RegisterInterfaces(component, *interface);
    if (type.Base()) RegisterInterfaces(component, *type.Base());
}

void SignalModule::RegisterAttributedMethods(Component& component) {
    // False also means that there are no receivers, so only newly subscribed components get a
    // cleanup handler.
    if (!_registeredInstances.Subscribe(component)) return;

    auto& hook = component.GetEntity().GetOrAddComponent<SignalCleanupHook>();
    hook.OnDestroyed.Subscribe(this, [this, target = Ref(component)] {
        if (target) _registeredInstances.Unsubscribe(*target);
    });
}

}
