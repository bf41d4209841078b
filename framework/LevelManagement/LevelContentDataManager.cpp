/*
 * Changes levels by rebuilding content and swaps the scene only when its name differs. ChangeLevel
 * finds the level, unloads and enters a scene if it must, then has BuildContent fill the single
 * stage.
 */
#include "framework/LevelManagement/LevelContentDataManager.h"

#include "framework/LevelContent/LevelStage.h"

namespace Velmor::LevelManagement {

using namespace Engine;
using namespace LevelContent;

ENGINE_TYPE(LevelDefinitionWithContentData, LevelDefinition);
ENGINE_TYPE(LevelContentDataManager, LevelManager);

void LevelDefinitionWithContentData::Describe(TypeBuilder<LevelDefinitionWithContentData>& type) {
    type.Field("tags", &LevelDefinitionWithContentData::tags)
        .Field("dataCollection", &LevelDefinitionWithContentData::dataCollection);
}

Task<> LevelContentDataManager::ChangeLevel(const Type* collection, std::optional<int> index) {
    if (IsLevelLoadingOrUnloading()) co_return;
    // This throws when there is no level, and comes before the unload, so the current level then
    // stays.
    const Ref<LevelDefinition> level = RequestLevel(*collection, index);
    const bool keepsScene = _currentLevel && _currentLevel->SceneName() == level->SceneName();
    if (!keepsScene) co_await UnloadCurrentLevelAsync();
    // A listener may have started a load of its own.
    if (IsLevelLoadingOrUnloading()) co_return;

    if (keepsScene) {
        SetState(ELevelManagementSystemStates::LoadingLevel);
        // EnterScene is skipped on this path, so the state and the current level are set by hand.
        _currentLevel = level;
    } else {
        co_await EnterScene(level);
    }
    const bool isBuilt = co_await BuildContent(level);
    // Set even when nothing was built, as the manager would otherwise stay in the loading state
    // and ignore later requests.
    SetState(ELevelManagementSystemStates::Loaded);
    if (isBuilt) LevelManagerEvents::OnCurrentSceneLoaded.Notify();
}

Task<bool> LevelContentDataManager::BuildContent(Ref<LevelDefinition> level) {
    const Ref<LevelDefinitionWithContentData> withData = level.As<LevelDefinitionWithContentData>();
    if (!withData || withData->DataCollection().levelContents.empty()) {
        Log::Warning("{} of type {} does not have any Content Data!", level->Name(), level->GetType().Name());
        co_return false;
    }
    const Ref<ILevelStage> stage = SingleLevelStageProvider::Instance().ProvidedValue();
    if (!stage) {
        Log::Error("The scene {} has no LevelStage with isSingleStage.", level->SceneName());
        co_return false;
    }
    const Task<> build = stage->Initialize(0, withData->DataCollection().levelContents.front(), false);
    // Waiting for the end instead of awaiting the task keeps a failed build from throwing here; it
    // becomes a false result.
    co_await Until([&] { return !build.IsPending(); });
    co_return build.HasSucceeded();
}

}
