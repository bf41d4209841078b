/*
 * Converts definition ids to and from JSON and describes the field that stores a definition's id.
 */
#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(ADefinition, Asset);

// Null gives 0, and an empty map leaves the id as it was; a map with other members but no `id`
// fails.
void DefinitionId::Read(const Json& from) {
    if (from.IsNull())
        id = 0;
    else if (!from.IsMap())
        ReadValue(id, from);
    else if (const Json* member = from.Find("id"))
        ReadValue(id, *member);
    else if (!from.Members().empty())
        from.Fail("Expected a definition's id.");
}

Json DefinitionId::Write() const {
    return Json::Map({{"id", id}});
}

void ADefinition::Describe(TypeBuilder<ADefinition>& type) {
    type.Field("id", &ADefinition::id).ReadFirst();
}

}
