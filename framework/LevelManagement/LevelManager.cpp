/*
 * Runs the change from one level to the next as a chain of states. Load starts ChangeLevel, which
 * unloads the current scene, picks and announces the new level, enters its scene and reports it
 * loaded. The state acts as the lock: requests that arrive during a load or unload return at once.
 * Events run listeners in the middle of the chain, so the state is checked again after them.
 */
#include "framework/LevelManagement/LevelManager.h"

#include "engine/Content/SceneLoader.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Core/Definitions/DefinitionResolver.h"

#include <chrono>

namespace Velmor::LevelManagement {

using namespace Engine;
using enum ELevelManagementSystemStates;

ENGINE_TYPE(LevelManager, Object, ILevelManager);

void LevelManager::Initialize() {
    SetState(Idle);
    _levelDatabase = Core::DatabaseProvider::Get<LevelDatabase>();
    // The selection is a flag on the collection itself, so one set before this start would still
    // count.
    for (const Ref<ALevelCollection>& collection : _levelDatabase->LevelCollections()) collection->ResetIt();
}

void LevelManager::SetState(ELevelManagementSystemStates state) {
    Log::Info("State changed: {} → {}", std::exchange(_currentState, state), state);
}

void LevelManager::SelectCollection(int collectionId) {
    for (const Ref<ALevelCollection>& collection : _levelDatabase->LevelCollections())
        if (collection->Id() == collectionId) return collection->Select();
    Log::Warning("No Collection found");
}

Ref<ALevelCollection> LevelManager::SelectedCollection(const Type& collection) const {
    return _levelDatabase->GetSelectedLevelCollection(collection);
}

Ref<LevelDefinition> LevelManager::LevelAt(const Type& collection, int index) const {
    const Ref<ALevelCollection> levels = SelectedCollection(collection);
    return levels ? Core::DefinitionResolver::Resolve<LevelDefinition>(levels->GetLevelIdFromListIndex(index))
                  : nullptr;
}

std::optional<int> LevelManager::CurrentIndexIn(const Type& collection) const {
    const Ref<ALevelCollection> levels =
        _currentLevel ? _levelDatabase->GetDefaultLevelCollection(collection) : nullptr;
    // A current level that is missing from the default collection gives index 0 and an error line,
    // not an empty result.
    return levels ? std::optional(levels->GetLevelListIndexFromId(_currentLevel->Id())) : std::nullopt;
}

Task<> LevelManager::Load(const Type& collection, std::optional<int> index) {
    const Task<> change = ChangeLevel(&collection, index);
    // Logs the failure for callers that drop the task; the returned task still carries it.
    change.WhenDone(this, [](const Task<>& done) {
        if (done.Error()) Log::Error("{}", MessageOf(done.Error()));
    });
    return change;
}

Task<> LevelManager::ChangeLevel(const Type* collection, std::optional<int> index) {
    if (IsLevelLoadingOrUnloading()) co_return;
    co_await UnloadCurrentLevelAsync();
    // A listener of either event may have started a load of its own.
    if (_currentState != Idle) co_return;
    // By now the old level is gone, so if this throws, the manager stays idle with no level.
    const Ref<LevelDefinition> level = RequestLevel(*collection, index);
    if (_currentState != Idle) co_return;

    co_await EnterScene(level);
    SetState(Loaded);
    LevelManagerEvents::OnCurrentSceneLoaded.Notify();
}

Ref<LevelDefinition> LevelManager::RequestLevel(const Type& collection, std::optional<int> index) const {
    const Ref<ALevelCollection> levels = SelectedCollection(collection);
    if (!levels || levels->LevelDefinitions().empty())
        throw std::runtime_error(fmt::format("There is no level to load from a {}.", collection.Name()));

    const int listIndex = index ? *index : levels->GetNextLevelListIndex();
    // Going through the id lets the collection map an index past its end, while listeners get the
    // index as it was asked for.
    const Ref<LevelDefinition> level = levels->GetLevelDefinitionFromId(levels->GetLevelIdFromListIndex(listIndex));
    LevelManagerEvents::OnCurrentLoadRequested.Notify(level->SceneName(), listIndex);
    return level;
}

Task<> LevelManager::EnterScene(Ref<LevelDefinition> level) {
    SetState(LoadingLevel);
    const auto start = std::chrono::steady_clock::now();
    try {
        _scene = co_await LoadSceneAsync(level->SceneName());
    } catch (...) {
        // Without this the state would stay at loading, and each later request would be ignored.
        SetState(Idle);
        throw;
    }
    // Set only once the scene is there, so a failed load never leaves a current level without one.
    _currentLevel = level;
    // Real time, frames included, for tools/bench.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Log::Info("Loaded {} in {:.1f} ms", level->SceneName(), took.count());
}

Task<Ref<Scene>> LevelManager::LoadSceneAsync(std::string sceneName) {
    return SceneLoader::Load(std::move(sceneName), ELoadMode::Additive);
}

Task<> LevelManager::UnloadCurrentLevelAsync() {
    if (!_currentLevel || IsLevelLoadingOrUnloading()) co_return;
    SetState(UnLoadingLevel);
    co_await SceneLoader::Unload(_scene);
    _currentLevel = nullptr;
    // Idle comes before the event, so that a listener can start a load from it.
    SetState(Idle);
    LevelManagerEvents::OnCurrentSceneUnloaded.Notify();
}

}
