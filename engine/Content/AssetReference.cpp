#include "engine/Content/AssetReference.h"

namespace Engine {

void AssetReference::Read(const Json& from, const Reader& reader) {
    _key = from.IsNull() ? "" : from.AsString();
    if (reader.mode == EJsonMode::Content && !IsEmpty() && !Content::Exists(_key))
        from.Fail(fmt::format("There is no template or asset '{}'.", _key));
}

}
