/*
 * Registers the level types and describes the scene reference, the field that LevelDefinition
 * itself adds.
 */
#include "framework/LevelManagement/LevelDefinition.h"

namespace Velmor::LevelManagement {

ENGINE_TYPE(LevelDefinition, Core::ADefinition);
ENGINE_TYPE(MainLevelDefinition, LevelDefinition);

void LevelDefinition::Describe(Engine::TypeBuilder<LevelDefinition>& type) {
    type.Field("sceneReference", &LevelDefinition::sceneReference);
}

}
