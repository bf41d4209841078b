/*
 * Checks at which levels the game asks for a review, with tuning for three test groups and level
 * loads raised by hand. A request shows as a level number added to ReviewRequestedLevels in the
 * save.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Review {

using namespace Engine;
using testing::ElementsAre;

namespace {

class ReviewTest : public Mirrowen::GameTest {
protected:
    ReviewTest() { playsLevels = false; }

    /// Loads a level, whose start then plays out with nothing to open.
    static void Load(int level) {
        Velmor::Core::SignalBus<Core::LevelLoadedSignal>::Dispatch({.LevelNumber = level});
        Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>()->NextAction(Core::EQueueType::LevelStart);
    }
};

TEST_F(ReviewTest, TheSelectedGroupsLevelsAskOnceEach) {
    Start();
    StoredSettings::SetString("ReviewRemoteConfigParameter",
                              R"({"TargetGroupInfos":[{"reviewLevels":[5]},{"reviewLevels":[3,10]},{}]})");
    // Groups count from 1, so 2 selects the entry with levels 3 and 10.
    Velmor::TestGroups::TestGroupSelectorUtility::OverrideTestGroupIndex(2);
    StepFrames(5);
    // Level 5 belongs to another group and adds nothing, and neither do the second loads of 3 and
    // 10.
    for (const int level : {3, 5, 3, 10, 10}) Load(level);
    EXPECT_THAT(Core::SaveGameSystem::Data().ReviewRequestedLevels, ElementsAre(3, 10));

    // The sheet waits for the level's start to play out.
    Velmor::TestGroups::TestGroupSelectorUtility::OverrideTestGroupIndex(3);
    // Level 5 did not ask under group 2, so it is still free to ask under group 3.
    Velmor::Core::SignalBus<Core::LevelLoadedSignal>::Dispatch({.LevelNumber = 5});
    EXPECT_THAT(Core::SaveGameSystem::Data().ReviewRequestedLevels, ElementsAre(3, 10));
    Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>()->NextAction(Core::EQueueType::LevelStart);
    EXPECT_THAT(Core::SaveGameSystem::Data().ReviewRequestedLevels, ElementsAre(3, 10, 5)) << "an empty entry is [5]";
}

}

}
