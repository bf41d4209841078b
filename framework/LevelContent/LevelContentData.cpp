/*
 * Reads a level's object list from its JSON text and finds the template that each object names.
 * Objects refer to templates by position in the asset's look-up list, so the order of that list
 * must stay in step with the text. Both steps answer bad data with an error line and an empty
 * result.
 */
#include "framework/LevelContent/LevelContentData.h"

#include "engine/Core/Log.h"

namespace Velmor::LevelContent {

using namespace Engine;

void LevelObjectData::Describe(TypeBuilder<LevelObjectData>& type) {
    // A missing "Parent" becomes -1, meaning no parent; zero would attach the object to the first
    // one.
    type.Field("LU", &LevelObjectData::Lookup)
        .Field("Pos", &LevelObjectData::WorldPosition)
        .Field("Rot", &LevelObjectData::LocalRotation)
        .Field("Scale", &LevelObjectData::LocalScale)
        .Field("Parent", &LevelObjectData::ParentIndex)
        .Default(-1)
        .Field("Data", &LevelObjectData::CustomData);
}

ENGINE_TYPE(LevelContentData, Asset);

void LevelContentData::Describe(TypeBuilder<LevelContentData>& type) {
    type.Field("tags", &LevelContentData::tags)
        .Field("contentJson", &LevelContentData::contentJson)
        .Field("assetLookUp", &LevelContentData::assetLookUp);
}

std::vector<LevelObjectData> LevelContentData::DeserializeData() const {
    try {
        // Empty text is not valid JSON, so it is read as an empty list and gives no objects and no
        // error.
        return FromJson<std::vector<LevelObjectData>>(contentJson.empty() ? "[]" : contentJson, EJsonMode::Defaults);
    } catch (const DataError& error) {
        Log::Error("The content of {} cannot be read: {}", Name(), error.what());
        return {};
    }
}

std::optional<AssetReference> LevelContentData::TryGetAssetReference(const LevelObjectData& object) const {
    // The range is checked before the list is indexed. With three templates, look-ups 0 to 2 pass
    // if their reference is filled in, while -1 and 3 are refused.
    if (object.Lookup >= 0 && object.Lookup < std::ssize(assetLookUp) && !assetLookUp[object.Lookup].IsEmpty())
        return assetLookUp[object.Lookup];
    Log::Error("No Asset Reference with Lookup Id {} found in {}!", object.Lookup, Name());
    return std::nullopt;
}

void LevelContentDataCollection::Describe(TypeBuilder<LevelContentDataCollection>& type) {
    type.Field("firstCollectibleIndex", &LevelContentDataCollection::firstCollectibleIndex)
        .Field("levelContents", &LevelContentDataCollection::levelContents);
}

}
