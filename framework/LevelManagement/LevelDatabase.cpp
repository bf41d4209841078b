/*
 * Searches the collections in their stored order for one of a type, by its selected flag first and
 * its default flag second.
 */
#include "framework/LevelManagement/LevelDatabase.h"

#include "engine/Core/Log.h"

namespace Velmor::LevelManagement {

using namespace Engine;

ENGINE_TYPE(LevelDatabase, Core::ADatabase);

void LevelDatabase::Describe(TypeBuilder<LevelDatabase>& type) {
    type.Field("levelCollections", &LevelDatabase::levelCollections);
}

Ref<ALevelCollection> LevelDatabase::GetDefaultLevelCollection(const Type& type) const {
    for (const Ref<ALevelCollection>& collection : levelCollections)
        if (collection->GetType().Is(type) && collection->IsDefaultList()) return collection;
    Log::Error("No DefaultLevelCollection of type {} found", type.Name());
    return {};
}

Ref<ALevelCollection> LevelDatabase::GetSelectedLevelCollection(const Type& type) const {
    // Selecting one collection does not clear the others, so several may carry the flag; the
    // earliest in the list wins.
    for (const Ref<ALevelCollection>& collection : levelCollections)
        if (collection->GetType().Is(type) && collection->IsSelectedList()) return collection;
    return GetDefaultLevelCollection(type);
}

}
