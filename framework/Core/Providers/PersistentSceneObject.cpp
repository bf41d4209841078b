/*
 * Asks for the entity to persist as soon as the component is created.
 */
#include "framework/Core/Providers/PersistentSceneObject.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(PersistentSceneObject, Component);

void PersistentSceneObject::OnCreate() {
    GetEntity().MakePersistent();
}

}
