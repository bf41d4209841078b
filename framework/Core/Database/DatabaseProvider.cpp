/*
 * Keeps one process-wide list of databases, filled by binding and searched front to back by type.
 */
#include "framework/Core/Database/DatabaseProvider.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/TypeName.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(ADatabase, Asset, IDatabase);

namespace {

Global<std::vector<Ref<IDatabase>>> boundDatabases;

}

void DatabaseProvider::Bind(IDatabase& database) {
    // Binding again keeps the earlier position, so it does not change which of two matching
    // databases a lookup returns.
    if (std::ranges::count(*boundDatabases, Ref(database)) == 0) boundDatabases->push_back(database);
}

Object* DatabaseProvider::Find(Wanted wanted) {
    // An entry whose handle gives null is passed over.
    for (const Ref<IDatabase>& database : *boundDatabases)
        if (Object* object = database.GetHandle().Get(); object && wanted.accepts(*object)) return object;

    Log::Error("Failed to find Database of type '{}'", ShortTypeName(wanted.type));
    return nullptr;
}

}
