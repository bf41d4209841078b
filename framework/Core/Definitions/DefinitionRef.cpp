#include "framework/Core/Definitions/DefinitionRef.h"

namespace Velmor::Core {

using namespace Engine;

DefinitionId Detail::ReadDefinitionRef(const Json& from, const Reader& reader, Wanted wanted) {
    // Only content may name a file: a save or a remote value must not make the game load one.
    if (!from.IsString() || reader.mode != EJsonMode::Content) {
        DefinitionId id;
        id.Read(from);
        return id;
    }

    const auto& definition =
        dynamic_cast<ADefinition&>(ReferenceResolver::Installed().Resolve(from, wanted, reader.holder));
    if (!definition.Id().IsValid()) from.Fail(fmt::format("The definition '{}' needs a positive id.", from.AsString()));
    return definition.Id();
}

}
