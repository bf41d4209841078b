/*
 * Instantiates one stage template per level content, spaced along z, and starts a fill task for
 * each without waiting for the one before. The caller gets a single task that ends once no fill is
 * pending. Handles, fill tasks and the build task are shared state, which each new build first
 * clears through DisposeStageHandles.
 */
#include "framework/LevelContent/LevelStageLoader.h"

#include "engine/Core/Math/Random.h"

namespace Velmor::LevelContent {

using namespace Engine;
using AssetHandles::EAsyncHandleState;

ENGINE_TYPE(LevelStageLoader, Component);

void LevelStageLoader::Describe(TypeBuilder<LevelStageLoader>& type) {
    type.Field("stagesParent", &LevelStageLoader::stagesParent)
        .Field("stageLengthWithConnection", &LevelStageLoader::stageLengthWithConnection)
        .Field("singleStage", &LevelStageLoader::singleStage)
        .Field("beginningStage", &LevelStageLoader::beginningStage)
        .Field("middleStage", &LevelStageLoader::middleStage)
        .Field("endStage", &LevelStageLoader::endStage);
}

Task<> LevelStageLoader::LoadLevelStages(const LevelContentDataCollection& levelContents, bool randomizeRotation,
                                         StageCallback onStageInitialized) {
    DisposeStageHandles();
    const int count = static_cast<int>(levelContents.levelContents.size());
    for (int i = 0; i < count; ++i) {
        const bool rotate180 = randomizeRotation && Random::Shared().Range(0, 2) > 0;
        // Held by pointer, so growth of the vector does not move a handle that a running FillStage
        // refers to.
        StageHandle& handle = *_stageHandles.emplace_back(std::make_unique<StageHandle>(TemplateOf(i, count)));
        // With a length of 40, the stages start at z 0, 40 and 80.
        handle.InstantiateAsyncWorld(stagesParent, {0, 0, stageLengthWithConnection * static_cast<float>(i)});
        _stages.push_back(FillStage(handle, i, levelContents.levelContents[i], rotate180, onStageInitialized));
    }
    return _build = AwaitStages();
}

const LevelStageLoader::StageTemplate& LevelStageLoader::TemplateOf(int index, int count) const {
    if (count < 2) return singleStage;
    // Two stages give beginning and end; four give beginning, middle, middle, end.
    return index == 0 ? beginningStage : index == count - 1 ? endStage : middleStage;
}

Task<> LevelStageLoader::FillStage(Ref<StageHandle> handle, int index, AssetReference content, bool rotate180,
                                   StageCallback onStageInitialized) {
    // A failed load also ends this wait, and then shows as an empty sub-asset.
    co_await Until([=] { return handle->State() != EAsyncHandleState::Loading; });
    const Ref<LevelStage> stage = handle->SubAsset();
    if (!stage) co_return Log::Error("Failed to load level stage with id {}", handle->Id());
    co_await stage->Initialize(index, content, rotate180);
    if (onStageInitialized) onStageInitialized(*stage);
}

Task<> LevelStageLoader::AwaitStages() {
    co_await Until([this] { return std::ranges::none_of(_stages, &Task<>::IsPending); });
}

void LevelStageLoader::DisposeStageHandles() {
    _build.Cancel();
    // The list is emptied before the cancelling, and the handles are destroyed only after the
    // tasks that use them.
    for (const Task<>& stage : std::exchange(_stages, {})) stage.Cancel();
    _stageHandles.clear();
}

}
