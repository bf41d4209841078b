/*
 * Start-up binds the listed databases here, so that later lookups by type can find them.
 */
#include "framework/Core/Database/DatabaseModule.h"

#include "engine/Core/Log.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(DatabaseModule, AModule);

void DatabaseModule::Describe(TypeBuilder<DatabaseModule>& type) {
    type.Field("databases", &DatabaseModule::databases);
}

Task<bool> DatabaseModule::ActivateModule() {
    for (size_t index = 0; index < databases.size(); ++index) {
        // An empty slot costs an error line, but the rest are still bound and activation still
        // succeeds.
        if (databases[index])
            DatabaseProvider::Bind(*databases[index]);
        else
            Log::Error("Database at index {} is null!", index);
    }
    co_return true;
}

}
