/*
 * Completes a level object after loading, by attaching it to its parent and then running its own
 * hook.
 */
#include "framework/LevelContent/LevelObject.h"

namespace Velmor::LevelContent {

using namespace Engine;

ENGINE_TYPE(ALevelObject, Component);
ENGINE_TYPE(LevelObject, ALevelObject);
ENGINE_TYPE(LevelObjectWithTags, ALevelObject);

void ALevelObject::HandleLoadComplete(const ILevelObjectsManager& manager) {
    // A negative index skips the look-up, which would log an error. If the parent is missing, the
    // object stays where it is.
    if (const Ref<ALevelObject> parent = _parentIndex >= 0 ? manager.GetLevelObjectAtIndex(_parentIndex) : nullptr)
        GetEntity().SetParent(parent->GetEntity());
    HandleLevelContentLoaded(manager);
}

void LevelObjectWithTags::Describe(TypeBuilder<LevelObjectWithTags>& type) {
    type.Field("tags", &LevelObjectWithTags::tags);
}

}
