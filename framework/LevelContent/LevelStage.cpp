/*
 * Fills a stage in two steps: loads the content asset, then has the loader build its objects. The
 * asset handle is kept until Dispose or the next Initialize.
 */
#include "framework/LevelContent/LevelStage.h"

namespace Velmor::LevelContent {

using namespace Engine;
using namespace AssetHandles;

ENGINE_TYPE(LevelStage, Component, ILevelStage);

void LevelStage::Describe(TypeBuilder<LevelStage>& type) {
    type.Field("levelContentLoader", &LevelStage::levelContentLoader)
        .Field("isSingleStage", &LevelStage::isSingleStage);
}

void LevelStage::OnCreate() {
    if (isSingleStage) SingleLevelStageProvider::Instance().RegisterProvider(this);
}

Task<> LevelStage::Initialize(int stageIndex, AssetReference levelContentData, bool rotate180) {
    Dispose();
    _stageIndex = stageIndex;
    _assetHandle = std::make_unique<AsyncAssetHandle<LevelContentData>>(levelContentData);
    // This reference turns empty if Dispose or a newer Initialize destroys the handle during the
    // wait; the older call then ends without touching the stage.
    const Ref handle(*_assetHandle);
    handle->LoadAsync();
    co_await Until([=] { return !handle || handle->State() != EAsyncHandleState::Loading; });

    if (!handle) co_return;
    if (!handle->IsComplete()) co_return Log::Error("Failed to load maze level content data with id {}", handle->Id());
    co_await levelContentLoader->LoadLevelContent(handle->MainAsset(), rotate180);
}

void LevelStage::Dispose() {
    // Objects go before the asset that they were built from.
    if (levelContentLoader) levelContentLoader->DisposeLevelContents();
    _assetHandle.reset();
}

}
