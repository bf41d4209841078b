#pragma once

#include "framework/LevelManagement/LevelManager.h"

namespace Velmor::LevelManagement {

/// Loads levels through the catalogue, so that they can come in packs that are downloaded when first needed.
class AddressableLevelManager final : public LevelManager {
public:
    enum class EDownloadStatus { NotRequired, Failed, Success };

    void Initialize() override;
    /// A pack that has arrived, or had nothing to download, is remembered across runs.
    Engine::Task<EDownloadStatus> EnsureLevelPackIsDownloadedAsync(std::string label);

private:
    Engine::Task<Engine::Ref<Engine::Scene>> LoadSceneAsync(std::string sceneName) override;
    Engine::Task<Engine::Ref<Engine::Scene>> LoadSceneAsyncByName(std::string sceneName);
    void SaveDownloadedPacks() const;

    std::vector<std::string> _downloadedLevelPacks;
};

}
