#pragma once

#include "engine/Scene/Scene.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/LevelManagement/LevelDatabase.h"

namespace Velmor::LevelManagement {

/// The manager for levels that are scenes of the game's own content, and the base of the other two.
class LevelManager : public Engine::Object, public ILevelManager {
public:
    void Initialize() override;
    ELevelManagementSystemStates CurrentState() const final { return _currentState; }
    Engine::Ref<LevelDefinition> CurrentLevel() const final { return _currentLevel; }
    void UnloadCurrentLevel() final { UnloadCurrentLevelAsync(); }
    void SelectCollection(int collectionId) final;

protected:
    /// The whole way from one level to the next.
    virtual Engine::Task<> ChangeLevel(const Engine::Type* collection, std::optional<int> index);
    /// Fails when the scene cannot be had.
    virtual Engine::Task<Engine::Ref<Engine::Scene>> LoadSceneAsync(std::string sceneName);

    /// Finds the level and announces it. Throws when there is none.
    Engine::Ref<LevelDefinition> RequestLevel(const Engine::Type& collection, std::optional<int> index) const;
    /// From idle into the loading state, with the level current once its scene is there; back to idle if that fails.
    Engine::Task<> EnterScene(Engine::Ref<LevelDefinition> level);
    Engine::Task<> UnloadCurrentLevelAsync();
    void SetState(ELevelManagementSystemStates state);

    Engine::Ref<LevelDefinition> _currentLevel;

private:
    Engine::Task<> Load(const Engine::Type& collection, std::optional<int> index) final;
    Engine::Ref<ALevelCollection> SelectedCollection(const Engine::Type& collection) const final;
    Engine::Ref<LevelDefinition> LevelAt(const Engine::Type& collection, int index) const final;
    std::optional<int> CurrentIndexIn(const Engine::Type& collection) const final;

    ELevelManagementSystemStates _currentState = ELevelManagementSystemStates::Idle;
    Engine::Ref<LevelDatabase> _levelDatabase;
    Engine::Ref<Engine::Scene> _scene;
};

}
