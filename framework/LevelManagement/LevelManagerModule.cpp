#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "framework/LevelManagement/LevelContentDataManager.h"

namespace Velmor::LevelManagement {

using namespace Engine;

/// Starts the level manager that its `levelManager` names, and makes it the game's.
class LevelManagerModule : public Core::AModule {
public:
    static void Describe(TypeBuilder<LevelManagerModule>& type) {
        type.Field("levelManager", &LevelManagerModule::levelManager)
            .Attribute(Core::ModuleDependency<Core::DatabaseModule, Core::DefinitionModule>());
    }

protected:
    std::unique_ptr<ILevelManager> levelManager = std::make_unique<LevelManager>();

private:
    Task<bool> ActivateModule() override {
        if (!levelManager) throw std::logic_error("The module has no level manager.");
        levelManager->Initialize();
        LevelManagerUtility::Initialize(*levelManager);
        co_return true;
    }
};

/// The same, for a game whose levels are built from data.
class LevelContentDataManagerModule final : public LevelManagerModule {
public:
    LevelContentDataManagerModule() { levelManager = std::make_unique<LevelContentDataManager>(); }
};

ENGINE_TYPE(LevelManagerModule, Core::AModule);
ENGINE_TYPE(LevelContentDataManagerModule, LevelManagerModule);

}
