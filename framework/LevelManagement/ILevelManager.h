#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Objects/Event.h"
#include "framework/LevelManagement/ALevelCollection.h"

namespace Velmor::LevelManagement {

enum class ELevelManagementSystemStates { Idle, UnLoadingLevel, LoadingLevel, Loaded };
ENGINE_ENUM(ELevelManagementSystemStates, Idle, UnLoadingLevel, LoadingLevel, Loaded);

struct LevelManagerEvents {
    /// With the scene's name and the list index that was asked for, before the load begins.
    static inline Engine::GlobalEvent<const std::string&, int> OnCurrentLoadRequested;
    static inline Engine::GlobalEvent<> OnCurrentSceneLoaded;
    static inline Engine::GlobalEvent<> OnCurrentSceneUnloaded;
};

/// Loads levels beside the open scenes, one at a time. `T` is a type of collection. While a level is loading or
/// unloading, requests are ignored. A load that fails is logged, fails its task and leaves the manager idle.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    virtual void Initialize() = 0;
    virtual ELevelManagementSystemStates CurrentState() const = 0;
    bool IsLevelLoadingOrUnloading() const {
        return CurrentState() == ELevelManagementSystemStates::LoadingLevel ||
               CurrentState() == ELevelManagementSystemStates::UnLoadingLevel;
    }
    virtual Engine::Ref<LevelDefinition> CurrentLevel() const = 0;

    template <class T> Engine::Task<> LoadLevel(int levelListIndex) {
        return Load(Engine::TypeOf<T>(), levelListIndex);
    }
    template <class T> Engine::Task<> LoadNextLevel() { return Load(Engine::TypeOf<T>(), std::nullopt); }
    virtual void UnloadCurrentLevel() = 0;

    virtual void SelectCollection(int collectionId) = 0;
    template <class T> Engine::Ref<T> GetSelectedLevelCollection() const {
        return SelectedCollection(Engine::TypeOf<T>()).template As<T>();
    }
    template <class T> Engine::Ref<LevelDefinition> GetLevelAtIndex(int levelListIndex) const {
        return LevelAt(Engine::TypeOf<T>(), levelListIndex);
    }
    /// The current level's place in the default collection, not the selected one.
    template <class T> std::optional<int> GetCurrentLevelIndex() const { return CurrentIndexIn(Engine::TypeOf<T>()); }

protected:
    /// Without an index, the collection's next level.
    virtual Engine::Task<> Load(const Engine::Type& collection, std::optional<int> index) = 0;
    virtual Engine::Ref<ALevelCollection> SelectedCollection(const Engine::Type& collection) const = 0;
    virtual Engine::Ref<LevelDefinition> LevelAt(const Engine::Type& collection, int index) const = 0;
    virtual std::optional<int> CurrentIndexIn(const Engine::Type& collection) const = 0;
};

/// The way to the manager that serves this run.
class LevelManagerUtility {
public:
    /// Empty until its module has run.
    static Engine::Ref<ILevelManager> LevelManager() { return *levelManager; }
    static void Initialize(ILevelManager& manager) { *levelManager = manager; }

private:
    static inline Engine::Global<Engine::Ref<ILevelManager>> levelManager;
};

}
