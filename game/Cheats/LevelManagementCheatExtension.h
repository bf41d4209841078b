#pragma once

#include "framework/LevelManagement/ILevelManager.h"
#include "game/Cheats/ACheatExtensions.h"
#include "game/Core/Levels/ILevelController.h"

namespace Ostrand::Cheats {

/// Jumps to a level by its number, and takes the guards away.
class LevelManagementCheatExtension final : public ACheatExtensions {
public:
    static constexpr const char* CategoryName = "01: Levels";

    /// Makes the one instance, the first time.
    static void Initialize(Velmor::LevelManagement::ILevelManager& levelManager,
                           Core::ILevelController& levelController);
    static Engine::Ref<LevelManagementCheatExtension> Instance() { return instance->get(); }

    std::string Category() const override { return CategoryName; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

    /// The level being played; a new number waits for `LoadLevel`.
    int LevelNumber() const;
    void SetLevelNumber(int number);
    /// The scene loaded last.
    static std::string LevelID();
    /// Starts the level of the number given, from its start, and stores it as the one to play.
    void LoadLevel();
    static void DestroyAllGuards();

private:
    LevelManagementCheatExtension();

    int _levelNumber = 0;

    static inline Engine::Global<std::unique_ptr<LevelManagementCheatExtension>> instance;
    static inline Engine::Global<Engine::Ref<Velmor::LevelManagement::ILevelManager>> levelManager;
    static inline Engine::Global<Engine::Ref<Core::ILevelController>> levelController;
};

}
