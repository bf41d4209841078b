/*
 * Extends the listed definitions with those found in the folders, giving the resolver one ordered
 * list to read.
 */
#include "framework/Core/Definitions/DefinitionDatabase.h"

#include "engine/Content/Content.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(DefinitionDatabase, ADatabase);

void DefinitionDatabase::Describe(TypeBuilder<DefinitionDatabase>& type) {
    type.Field("definitions", &DefinitionDatabase::definitions).Field("folders", &DefinitionDatabase::folders);
}

void DefinitionDatabase::OnFieldsChanged() {
    for (const std::string& folder : folders) {
        for (const std::string& path : Content::List(folder)) {
            const Ref<ADefinition> definition = Content::Load<ADefinition>(path);
            // Overlapping folders or a repeated call add no duplicates, and entries listed already
            // keep their place ahead of new ones.
            if (std::ranges::count(definitions, definition) == 0) definitions.push_back(definition);
        }
    }
}

}
