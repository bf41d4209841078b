#pragma once

#include "engine/Core/Objects/TypeName.h"
#include "engine/Scene/Component.h"
#include "framework/LevelContent/LevelContentData.h"

#include <set>

namespace Velmor::LevelContent {

class ALevelObject;

/// Finds the objects of the level that was built, by their position in it.
class ILevelObjectsManager {
public:
    virtual ~ILevelObjectsManager() = default;

    /// Empty for one that failed to load; with an error line, for a position that holds none.
    virtual Engine::Ref<ALevelObject> GetLevelObjectAtIndex(int index) const = 0;
    template <class T> Engine::Ref<T> GetLevelObjectAtIndexOf(int index) const;
};

/// The root component of a template that level content can place.
class ALevelObject : public Engine::Component {
public:
    void SetParentIndex(int index) { _parentIndex = index; }
    /// Once every object of the level has been made: moves under its parent, and calls `HandleLevelContentLoaded`.
    void HandleLoadComplete(const ILevelObjectsManager& manager);

    virtual void ApplyCustomData(const std::string& /*customDataJson*/, const AssetLookUp&) {}
    virtual void GetCombinedLevelTags(std::set<LevelTag>& /*levelTags*/) const {}

protected:
    virtual void HandleLevelContentLoaded(const ILevelObjectsManager&) {}

private:
    int _parentIndex = -1;
};

/// A level object with a record of settings of its own. One that cannot be read leaves the template's values.
template <class T> class ALevelObjectOf : public ALevelObject {
public:
    static void Describe(Engine::TypeBuilder<ALevelObjectOf>& type) { type.template Base<ALevelObject>(); }

    void ApplyCustomData(const std::string& customDataJson, const AssetLookUp& assetLookUp) final {
        if (const std::optional<T> data = TryGetCustomData(customDataJson)) ApplyCustomData(*data, assetLookUp);
    }

protected:
    virtual void ApplyCustomData(const T& customData, const AssetLookUp& assetLookUp) = 0;

private:
    static std::optional<T> TryGetCustomData(const std::string& json) {
        try {
            return Engine::FromJson<T>(json, Engine::EJsonMode::Defaults);
        } catch (const Engine::DataError& error) {
            Engine::Log::Error("Failed to deserialize and apply custom data {} to type {}:\n {}", json,
                               Engine::ShortTypeName(typeid(T)), error.what());
            return std::nullopt;
        }
    }
};

class LevelObject final : public ALevelObject {};

class LevelObjectWithTags final : public ALevelObject {
public:
    static void Describe(Engine::TypeBuilder<LevelObjectWithTags>& type);

    void GetCombinedLevelTags(std::set<LevelTag>& levelTags) const override {
        levelTags.insert(tags.begin(), tags.end());
    }

private:
    LevelTagCollection tags;
};

template <class T> Engine::Ref<T> ILevelObjectsManager::GetLevelObjectAtIndexOf(int index) const {
    const Engine::Ref<ALevelObject> object = GetLevelObjectAtIndex(index);
    const Engine::Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component)
        Engine::Log::Error("Level Object {} does not have a component of type {}", object->Name(),
                           Engine::ShortTypeName(typeid(T)));
    return component;
}

}
