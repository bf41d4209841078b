/*
 * Checks a key while content is read, and looks up its path anew at each load.
 */
#include "engine/Content/AssetReference.h"

#include "engine/Content/Catalogue/CatalogueIndex.h"

namespace Engine {

void AssetReference::ReadKey(const Json& from, const Reader& reader, std::optional<Wanted> wanted) {
    _key = from.IsNull() ? "" : from.AsString();
    // Outside content mode the key is kept unchecked.
    if (reader.mode != EJsonMode::Content || IsEmpty()) return;

    const CatalogueIndex& index = CatalogueIndex::Get();
    Json path = index.PathOf(_key);
    path.where = from.where;
    // What lies in a pack may not have arrived yet, so its absence here is no error.
    if (index.IsInPack(path.AsString())) return;
    if (!Content::Exists(path.AsString())) from.Fail(fmt::format("There is no template or asset '{}'.", _key));
    if (wanted && Content::IsLoadingEverything()) Content::LoadAny(path, *wanted);
}

Object& AssetReference::LoadAs(Wanted wanted) const {
    return Content::LoadAny(CatalogueIndex::Get().PathOf(_key), wanted);
}

}
