#pragma once

#include "framework/LevelManagement/LevelDefinition.h"

namespace Velmor::LevelManagement {

using LevelList = std::vector<Engine::Ref<LevelDefinition>>;

/// Levels in the order they are played. Of several collections of a type, the game selects one for the run.
class ALevelCollection : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<ALevelCollection>& type);

    const LevelList& LevelDefinitions() const { return levelDefinitions; }
    /// Whether it serves while none of its type is selected.
    bool IsDefaultList() const { return isDefaultList; }
    bool IsSelectedList() const { return _isSelectedList; }
    void Select() { _isSelectedList = true; }
    void ResetIt() { _isSelectedList = false; }

    /// That of the level which the player should play next.
    virtual int GetNextLevelListIndex() const = 0;
    virtual int GetLevelIdFromListIndex(int levelIndex) const = 0;
    // For an id that is not in the list, these log an error and answer with the first level.
    int GetLevelListIndexFromId(int levelId) const;
    Engine::Ref<LevelDefinition> GetLevelDefinitionFromId(int levelId) const;

    void OnFieldsChanged() override;

private:
    LevelList levelDefinitions;
    bool isDefaultList = false;
    bool _isSelectedList = false;
};

}
