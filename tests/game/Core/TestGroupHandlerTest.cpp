/*
 * Plays the same sequence of SDK reports and a tester's confirmation in two kinds of build and
 * checks which test group wins. The sequence is shared, so only the build info written beforehand
 * makes the difference. A build info file has to exist before the sequence begins, since setup and
 * the view come first in it.
 */
#include "game/Core/TestGroups/TestGroupHandler.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "game/Core/TestGroups/TestGroupSelectionView.h"
#include "sdk/VelmorSDKBehaviour.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;

namespace {

class TestGroupHandlerTest : public EngineTest {
protected:
    /// The SDK reports group 3, a tester confirms group 2, and the SDK reports group 1.
    void OfferGroups(bool expectsView) {
        handler.Setup();
        // The second toggle starts switched on, so confirming without any click picks group 2.
        Entity& view = Spawn(R"(
            CanvasGroup: {alpha: 0}
            TestGroupSelectionView: {canvasGroup: ., toggles: [One, Two]}
            children: [{name: One, Toggle: {}}, {name: Two, Toggle: {isOn: true}}])");
        EXPECT_EQ(view.GetComponent<CanvasGroup>()->Alpha(), expectsView ? 1 : 0);

        Velmor::VelmorSDKBehaviour::OnTestGroupFound(3);
        view.GetComponent<TestGroupSelectionView>()->ConfirmTestGroupSelection();
        Velmor::VelmorSDKBehaviour::OnTestGroupFound(1);
    }

    TestGroupHandler handler;
};

// The tester's confirmation is made here too, and neither it nor the later report of group 1
// replaces group 3.
TEST_F(TestGroupHandlerTest, TakesTheFirstGroupThatTheSdkReports) {
    OfferGroups(false);
    EXPECT_EQ(handler.ActiveTestGroupID(), 3);
}

TEST_F(TestGroupHandlerTest, TakesTheTestersChoiceInADevelopmentBuild) {
    WriteContent("BuildPersistentInfo.yaml", "{type: BuildPersistentInfo, isValid: true}");
    OfferGroups(true);

    EXPECT_EQ(StoredSettings::GetInt("TestGroupID"), 2);
    // Groups count from 1, so group 2 takes the second value, 20.
    EXPECT_EQ(RemoteUtility::GetActiveTestGroupData(std::vector{10, 20, 30}), 20);
    EXPECT_FALSE(RemoteUtility::ContainsActiveTestGroup(std::vector{1, 3}));
}

}

}
