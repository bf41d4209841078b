#pragma once

#include "framework/LevelContent/LevelStage.h"

namespace Velmor::LevelContent {

/// Builds a level of several stages, one behind the other along z.
class LevelStageLoader final : public Engine::Component {
public:
    using StageCallback = std::function<void(LevelStage&)>;

    static void Describe(Engine::TypeBuilder<LevelStageLoader>& type);

    /// From the start of one stage to the start of the next.
    float StageLengthWithConnection() const { return stageLengthWithConnection; }
    /// Ends when every stage has been filled or has failed. A later build cancels it.
    Engine::Task<> LoadLevelStages(const LevelContentDataCollection& levelContents, bool randomizeRotation,
                                   StageCallback onStageInitialized = {});
    void DisposeStageHandles();

private:
    using StageHandle = AssetHandles::AsyncComponentHandle<LevelStage>;
    using StageTemplate = Engine::AssetReferenceOf<LevelStage>;

    const StageTemplate& TemplateOf(int index, int count) const;
    Engine::Task<> FillStage(Engine::Ref<StageHandle> handle, int index, Engine::AssetReference content, bool rotate180,
                             StageCallback onStageInitialized);
    Engine::Task<> AwaitStages();

    Engine::Ref<Engine::Entity> stagesParent;
    float stageLengthWithConnection = 0;
    StageTemplate singleStage;
    StageTemplate beginningStage;
    StageTemplate middleStage;
    StageTemplate endStage;
    std::vector<std::unique_ptr<StageHandle>> _stageHandles;
    std::vector<Engine::Task<>> _stages;
    Engine::Task<> _build;
};

}
