#pragma once

#include "framework/LevelContent/LevelContentData.h"
#include "framework/LevelManagement/LevelManager.h"

namespace Velmor::LevelManagement {

/// A level that is data, built inside a scene which many levels share.
class LevelDefinitionWithContentData final : public LevelDefinition {
public:
    static void Describe(Engine::TypeBuilder<LevelDefinitionWithContentData>& type);

    const LevelContent::LevelTagCollection& Tags() const { return tags; }
    const LevelContent::LevelContentDataCollection& DataCollection() const { return dataCollection; }

private:
    LevelContent::LevelTagCollection tags;
    LevelContent::LevelContentDataCollection dataCollection;
};

/// Loads a level's scene only if it is not the one that is there, and has the scene's single stage build the level's
/// first content. The level is loaded when that is done; one without content is never announced.
class LevelContentDataManager final : public LevelManager {
    Engine::Task<> ChangeLevel(const Engine::Type* collection, std::optional<int> index) override;
    /// False when there was nothing to build, or nothing to build it.
    Engine::Task<bool> BuildContent(Engine::Ref<LevelDefinition> level);
};

}
