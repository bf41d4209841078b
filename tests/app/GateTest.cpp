/*
 * Follows the boot scene until the gate to the base scene opens: after a successful fetch, after a
 * failed one, and after no answer at all. The group, the log and the moment of opening are checked
 * on the fixed clock, so fractions of a second matter. Local settings and launch options are
 * changed before the launch to choose how the services answer.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Input/Clipboard.h"
#include "game/Core/Boot/BootstrapperEvents.h"
#include "game/Core/Remote/RemoteConfigStatus.h"
#include "game/UI/RemoteConfig/RemoteDebugView.h"
#include "platform/Local/LocalSettings.h"
#include "sdk/VelmorSDKBehaviour.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Core {

using namespace Engine;
using Platform::EAnswer;
using Platform::LocalSettings;
using testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

class GateTest : public Mirrowen::GameTest {
protected:
    static int StoredGroup() { return StoredSettings::GetInt("SelectedTestGroupIndex"); }
};

TEST_F(GateTest, StoresTheGroupOfTheSdkAndOpensHalfASecondLater) {
    // Differs from the SDK's group 2, so the wait below proves that the stored group was replaced.
    StoredSettings::SetInt("SelectedTestGroupIndex", 3);
    LocalSettings::Current().testGroup = 2;
    Launch();

    ASSERT_TRUE(StepUntil([] { return StoredGroup() == 2; }, 2));
    EXPECT_TRUE(RemoteConfigStatus::IsFetched());
    EXPECT_THAT(Logged(), Contains("Remote Config fetched: True"));
    // 0.45 and then 0.1 seconds enclose the half second: closed just before it, open just after.
    StepSeconds(0.45);
    EXPECT_FALSE(IsInBaseScene());
    StepSeconds(0.1);
    EXPECT_TRUE(IsInBaseScene());
    EXPECT_FALSE(Scenes::Named("Boot"));

    // Both reports arrive after the gate has opened. The cooldown is still stored, with true as 1.
    BootstrapperEvents::OnRemoteConfigDebugReady();
    Velmor::VelmorSDKBehaviour::OnCooldownProcessingCompleted(true);
    EXPECT_EQ(StoredSettings::GetInt("AttributionNetworkCooldown"), 1);
}

TEST_F(GateTest, AFailedFetchCountsAsAReport) {
    LocalSettings::Current().answers["remote-config"] = EAnswer::Fail;
    Start();

    EXPECT_FALSE(RemoteConfigStatus::IsFetched());
    EXPECT_THAT(Logged(), Contains("Remote Config fetched: False"));
    // A failure is an answer too, so the gate opens without waiting for its time limit.
    EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("Timeout"))));
}

TEST_F(GateTest, TimesOutIntoTheFirstGroupWhenTheSdkNeverStarts) {
    options.afterFirstScene.clear();
    Launch();

    // Just short of the limit of 30 seconds: nine waiting messages so far and no error.
    StepSeconds(29.9);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(Logged(), Contains("Bootstrapper still waiting ... FB Init:False, FB-RC:False, TG:False, "
                                   "Internet:Reachable, TestGroupSelector: True")
                              .Times(9));
    EXPECT_TRUE(StepUntil(IsInBaseScene, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Bootstrapper Timeout: Failed to fetch required data in 30.0 seconds!"));
    EXPECT_EQ(StoredGroup(), 1);
}

TEST_F(GateTest, TheDebugViewFetchesAgainAndCopiesATokenThatIsNeverLogged) {
    Launch();
    const Ref<UI::RemoteDebugView> view = Scenes::Find<UI::RemoteDebugView>();
    const Ref<Label> status = Scenes::FindByName("LastFetched")->GetComponent<Label>();
    const Ref<Button> copy = Scenes::FindByName("CopyToken")->GetComponent<Button>();
    ASSERT_TRUE(StepUntil([&] { return RemoteConfigStatus::IsFetched() && copy->Interactable(); }));
    // The clock starts at noon and the seconds still read 00, so the fetch was done within the
    // first second.
    EXPECT_EQ(status->GetText(), "Last Fetched: 2026-06-15 12:00:00\nStatus: Success");

    view->CopyFirebaseToken();
    // Must hold before the next check, since an empty text is found in every logged line.
    ASSERT_THAT(Clipboard::Get(), Not(IsEmpty()));
    EXPECT_THAT(Logged(), Each(Not(HasSubstr(Clipboard::Get()))));

    LocalSettings::Current().answers["remote-config"] = EAnswer::Fail;
    view->Fetch();
    EXPECT_TRUE(StepUntil([&] { return status->GetText().ends_with("Failure"); }, 0.4));
    // Takes out the errors that the intended failure has left.
    TakeErrors();
}

}

}
