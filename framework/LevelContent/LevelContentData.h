#pragma once

#include "engine/Content/Asset.h"
#include "engine/Content/AssetReference.h"

namespace Velmor::LevelContent {

using LevelTag = std::string;
using LevelTagCollection = std::vector<LevelTag>;
/// The templates that the objects of a level name by position.
using AssetLookUp = std::vector<Engine::AssetReference>;

/// Three numbers, of which an absent one is `Absent`.
template <int Absent> struct SerializableVector {
    static void Describe(Engine::TypeBuilder<SerializableVector>& type) {
        using Self = SerializableVector;
        type.Field("x", &Self::x)
            .Default(Absent)
            .Field("y", &Self::y)
            .Default(Absent)
            .Field("z", &Self::z)
            .Default(Absent);
    }

    Engine::Vec3 ToVector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};

using SerializablePosition = SerializableVector<0>;
using SerializableRotation = SerializableVector<0>;
using SerializableScale = SerializableVector<1>;

/// One object of a level, placed relative to the loader's parent. Without "Scale" its scale is zero.
struct LevelObjectData {
    static void Describe(Engine::TypeBuilder<LevelObjectData>& type);

    int Lookup = 0;
    SerializablePosition WorldPosition;
    SerializableRotation LocalRotation;
    SerializableScale LocalScale;
    int ParentIndex = -1;   ///< Among the objects that have a template; negative for none.
    std::string CustomData; ///< The JSON text of the object's own record.
};

/// A level, or one stage of it, as a list of objects.
class LevelContentData final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<LevelContentData>& type);

    const LevelTagCollection& Tags() const { return tags; }
    const AssetLookUp& GetAssetLookUp() const { return assetLookUp; }
    /// None, with an error line, when the text cannot be read.
    std::vector<LevelObjectData> DeserializeData() const;
    /// Nothing, with an error line, when the object's look-up is not in the list.
    std::optional<Engine::AssetReference> TryGetAssetReference(const LevelObjectData& object) const;

private:
    LevelTagCollection tags;
    std::string contentJson;
    AssetLookUp assetLookUp;
};

/// The content of each stage of a level.
struct LevelContentDataCollection {
    static void Describe(Engine::TypeBuilder<LevelContentDataCollection>& type);

    int firstCollectibleIndex = 0;
    std::vector<Engine::AssetReferenceOf<LevelContentData>> levelContents;
};

}
