#pragma once

#include "framework/AssetHandles/AsyncAssetHandle.h"
#include "framework/Core/Providers/BaseProvider.h"
#include "framework/LevelContent/LevelContentLoader.h"

namespace Velmor::LevelContent {

class ILevelStage {
public:
    virtual ~ILevelStage() = default;

    /// Ends when the stage is filled, or is left empty because its content could not be loaded.
    virtual Engine::Task<> Initialize(int stageIndex, Engine::AssetReference levelContentData, bool rotate180) = 0;
};

/// The stage of a scene that has just one.
class SingleLevelStageProvider final : public Core::BaseProvider<SingleLevelStageProvider, ILevelStage> {};

/// One room, filled from a content asset.
class LevelStage final : public Engine::Component, public ILevelStage {
public:
    static void Describe(Engine::TypeBuilder<LevelStage>& type);

    int StageIndex() const { return _stageIndex; }
    Engine::Task<> Initialize(int stageIndex, Engine::AssetReference levelContentData, bool rotate180) override;
    /// Empties it.
    void Dispose();

private:
    void OnCreate() override;

    Engine::Ref<LevelContentLoader> levelContentLoader;
    bool isSingleStage = false; ///< Registers it with `SingleLevelStageProvider`.
    std::unique_ptr<AssetHandles::AsyncAssetHandle<LevelContentData>> _assetHandle;
    int _stageIndex = 0;
};

}
