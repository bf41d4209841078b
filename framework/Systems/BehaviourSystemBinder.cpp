/*
 * Offers the listed components to the system registry, in list order, when the binder is created.
 * An entry that is empty or no system costs an error line, and the entries after it are still
 * bound.
 */
#include "framework/Systems/BehaviourSystemBinder.h"

#include "framework/Systems/SystemProvider.h"

namespace Velmor::Systems {

using namespace Engine;

ENGINE_TYPE(BehaviourSystemBinder, Component);

void BehaviourSystemBinder::Describe(TypeBuilder<BehaviourSystemBinder>& type) {
    type.Field("systems", &BehaviourSystemBinder::systems);
}

void BehaviourSystemBinder::OnCreate() {
    for (size_t index = 0; index < systems.size(); ++index) {
        const Ref<Component>& component = systems[index];
        // Checked apart from the wrong type, since the other message needs a component to name.
        if (!component)
            Log::Error("System at index {} is null!", index);
        else if (const Ref<ISystem> system = component.As<ISystem>())
            SystemProvider::Bind(system);
        else
            Log::Error("System '{}' at index {} is not a ISystem!", component->GetType().Name(), index);
    }
}

}
