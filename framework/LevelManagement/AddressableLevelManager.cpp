/*
 * Puts a download step before the scene load. LoadSceneAsync turns the scene name into a key, has
 * the pack of that key fetched if needed, and then loads the scene from the catalogue. A key that
 * the catalogue does not know goes to the base class's loader instead. The list of fetched packs
 * lives in the stored settings as one text joined by "|".
 */
#include "framework/LevelManagement/AddressableLevelManager.h"

#include "engine/Content/Catalogue/Catalogue.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "framework/LevelManagement/LevelPackRules.h"

namespace Velmor::LevelManagement {

using namespace Engine;

namespace {

constexpr std::string_view DownloadedPacksKey = "DownloadedAddressablePacks";

}

ENGINE_TYPE(AddressableLevelManager, LevelManager);

void AddressableLevelManager::Initialize() {
    LevelManager::Initialize();
    _downloadedLevelPacks = Text::Split(StoredSettings::GetString(DownloadedPacksKey), '|');
    // Empty parts would otherwise count as packs and be saved again.
    std::erase(_downloadedLevelPacks, "");
}

void AddressableLevelManager::SaveDownloadedPacks() const {
    const std::string text = Text::Join(_downloadedLevelPacks, "|");
    StoredSettings::SetString(DownloadedPacksKey, text);
    StoredSettings::Flush();
    Log::Info("Saved downloaded packs cache: {}", text);
}

Task<AddressableLevelManager::EDownloadStatus>
AddressableLevelManager::EnsureLevelPackIsDownloadedAsync(std::string label) {
    // An empty label means that no rule covers the level, so there is nothing to fetch.
    if (label.empty() || std::ranges::count(_downloadedLevelPacks, label) != 0) co_return EDownloadStatus::NotRequired;
    try {
        if (Catalogue::DownloadSize(label) > 0) co_await Catalogue::Download(label);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        Log::Error("Failed to download content for label '{}'.", label);
        co_return EDownloadStatus::Failed;
    }
    // Reached with a download size of zero too, so the size is not asked for again.
    _downloadedLevelPacks.push_back(label);
    SaveDownloadedPacks();
    co_return EDownloadStatus::Success;
}

Task<Ref<Scene>> AddressableLevelManager::LoadSceneAsync(std::string sceneName) {
    // "Level_12.scene" becomes "Level_12"; a name without a dot stays whole.
    const std::string key = sceneName.substr(0, sceneName.find('.'));
    if (co_await EnsureLevelPackIsDownloadedAsync(LevelPackRuleConfig::GetLevelPackLabelForKey(key)) ==
        EDownloadStatus::Failed)
        throw std::runtime_error(fmt::format("Could not prepare required content for '{}'. Aborting scene load.", key));

    // The operation is released when its scene is unloaded.
    const OperationOf<Scene> load = Catalogue::LoadScene(key);
    if (const Ref<Scene> scene = co_await load) co_return scene;

    const bool isUnknownKey = load.HasInvalidKey();
    // The reason is read before the release, since it comes from the operation.
    const std::string reason = MessageOf(load.Error());
    load.Release();
    if (!isUnknownKey) throw std::runtime_error(fmt::format("Could not load the scene '{}': {}", key, reason));
    co_return co_await LoadSceneAsyncByName(sceneName);
}

Task<Ref<Scene>> AddressableLevelManager::LoadSceneAsyncByName(std::string sceneName) {
    SetState(ELevelManagementSystemStates::LoadingLevel);
    try {
        // Awaited inside the try, so that an error raised during the load is caught here as well.
        co_return co_await LevelManager::LoadSceneAsync(sceneName);
    } catch (const DataError& error) {
        throw std::runtime_error(fmt::format(
            "Could not create scene load operation for '{}'. The scene may be invalid. {}", sceneName, error.what()));
    }
}

}
