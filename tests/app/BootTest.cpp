/*
 * Launches the game and checks two things that hold for its whole setup: the order in which
 * modules start, and the registration of definitions. Both tests walk over everything that exists,
 * so a new module or definition is covered without a change here.
 */
#include "framework/Core/Definitions/DefinitionDatabase.h"
#include "framework/Core/Modules/CoreModuleInitializer.h"
#include "framework/Core/Modules/ModuleDependencyResolver.h"
#include "framework/Timers/TimerSystem.h"
#include "tests/app/GameTest.h"

namespace Velmor::Core {

using namespace Engine;
using testing::Contains;
using testing::EndsWith;

namespace {

class BootTest : public Mirrowen::GameTest {
protected:
    BootTest() { Launch(); }
};

TEST_F(BootTest, EveryModuleActivatesAndStandsBelowWhatItDeclares) {
    const std::vector modules = Scenes::Find<CoreModuleInitializer>()->Modules();
    StepFrames(); // for a module that waits a moment, as the cheats' does

    EXPECT_TRUE(Timers::TimerSystem::Instance());
    // One such line per module: a module that fails to activate, or does so twice, breaks the
    // count.
    EXPECT_THAT(Logged(), Contains(EndsWith("] activated.</color>")).Times(static_cast<int>(modules.size())));

    ModuleDependencyResolver::Modules above;
    bool isAmongTheLate = false;
    for (const Ref<AModule>& module : modules) {
        // The list grows in start order, so a module is checked against itself and those before it
        // only. A dependency that starts later is not yet in the list and fails.
        above.push_back(module);
        EXPECT_TRUE(ModuleDependencyResolver::ValidateDependencies(above)) << module->Name();

        const auto* declared = module->GetType().FindAttribute<ModuleDependencyAttribute>();
        const bool isLate = declared && declared->LateInitialization;
        // The exchange hands back the flag of the module before and stores this one's. Late after
        // early passes as 1 >= 0, early after late fails as 0 >= 1.
        EXPECT_GE(isLate, std::exchange(isAmongTheLate, isLate)) << module->Name() << " is below a late module";
    }
}

TEST_F(BootTest, EveryDefinitionHasAnIdAndIsInTheDatabase) {
    const auto& listed = Content::Load<DefinitionDatabase>("Databases/DefinitionDatabase").Definitions();

    for (const std::string& path : Content::List()) {
        if (Content::FindScene(path)) continue;
        // Content of other kinds gives null in the cast and is passed over.
        const Ref<ADefinition> definition = Ref(Content::LoadAny(path)).As<ADefinition>();
        if (!definition) continue;
        EXPECT_TRUE(definition->Id().IsValid()) << path;
        // Exactly one: zero means that the database misses it, two that it is listed twice.
        EXPECT_EQ(std::ranges::count(listed, definition), 1) << path << " belongs under Definitions/";
    }
}

}

}
