/*
 * Runs the whole game inside the test process, with a fixed seed and a temporary data folder. The
 * fixture prepares the options, and the game tests build an Application from them and move it on
 * by calling Step themselves. Errors in the log count as test failures, so a run can fail without
 * an expectation of its own.
 */
#include "app/Mirrowen.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Render/Screen.h"
#include "tests/Support/EngineTest.h"
#include "tests/app/VirtualDisplay.h"

namespace Engine {

using GameContentTest = EngineTest;

TEST_F(GameContentTest, EveryFileLoads) {
    MountGameContent();
    ASSERT_TRUE(Content::FindScene(Mirrowen::Options().bootScene));
    EXPECT_THAT(Content::LoadEverything(), testing::IsEmpty());
}

/// The whole game, in this process.
class MirrowenTest : public testing::Test {
protected:
    MirrowenTest() {
        options.dataFolder = data.Path();
        options.seed = 1;
        // Goes in at the front, so that errors logged by the hooks behind it are caught too.
        options.beforeFirstScene.insert(options.beforeFirstScene.begin(), FailOnErrors);
    }

    static void FailOnErrors() {
        Log::OnEntry.Subscribe(UntilShutdown(), [](const LogEntry& entry) {
            if (entry.level >= ELogLevel::Error) ADD_FAILURE() << Log::Format(entry);
        });
    }

    TemporaryFolder data;
    AppOptions options = Mirrowen::Options();
};

TEST_F(MirrowenTest, BootsQuitsAndBootsAgainWithoutAnError) {
    // The second run shows what outlives the first Application: a frame count that carried on
    // would end at 240.
    for (int run = 0; run < 2; ++run) {
        Application application(options);
        for (int frame = 0; frame < 120; ++frame) application.Step();
        EXPECT_EQ(Time::Frame(), 120);
    }
}

TEST_F(MirrowenTest, TheScreenFollowsTheWindow) {
    VirtualDisplay display;
    options.hasWindow = true;
    Application application(options);
    ASSERT_TRUE(display.AwaitWindow());

    Rect safeArea;
    Screen::OnResized.Subscribe(&application, [&] { safeArea = Screen::SafeArea(); });
    display.Resize(300, 400);

    EXPECT_TRUE(Eventually([&] {
        application.Step();
        return safeArea == Rect{0, 0, 300, 400};
    }));
}

}
