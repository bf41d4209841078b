/*
 * Looks up levels of an ordered list by id, falling back to index 0 when the id is unknown.
 */
#include "framework/LevelManagement/ALevelCollection.h"

#include "engine/Core/Log.h"

namespace Velmor::LevelManagement {

using namespace Engine;

ENGINE_TYPE(ALevelCollection, Core::ADefinition);

void ALevelCollection::Describe(TypeBuilder<ALevelCollection>& type) {
    type.Field("levelDefinitions", &ALevelCollection::levelDefinitions)
        .Field("isDefaultList", &ALevelCollection::isDefaultList);
}

void ALevelCollection::OnFieldsChanged() {
    // The lookups below dereference each entry without a check, so an empty one is refused here.
    if (std::ranges::any_of(levelDefinitions, std::logical_not())) throw DataError("A level of the list is empty.");
}

int ALevelCollection::GetLevelListIndexFromId(int levelId) const {
    for (size_t i = 0; i < levelDefinitions.size(); ++i)
        if (levelDefinitions[i]->Id() == levelId) return static_cast<int>(i);
    Log::Error("No Level found for ID: {}. Returning first level.", levelId);
    return 0;
}

Ref<LevelDefinition> ALevelCollection::GetLevelDefinitionFromId(int levelId) const {
    const int index = GetLevelListIndexFromId(levelId);
    // Index 0 also comes back for an empty list, where it would be out of range.
    return levelDefinitions.empty() ? nullptr : levelDefinitions[index];
}

}
