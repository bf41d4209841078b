/*
 * Boots applications from a scene written to a temporary folder and checks the order of their
 * hooks, their clocks and what they leave behind. A component in that scene appends a word for
 * each hook to a stored setting, so one string shows the order of events. The tests read it back
 * from the settings file, and a second application in the same test goes on with the diary of the
 * first.
 */
#include "engine/App/Application.h"

#include "engine/Core/Math/Random.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

/// Notes its hooks in a stored setting, which also shows what has reached the disk.
class Diarist final : public Component {
public:
    static void Describe(TypeBuilder<Diarist>&) {}

    static void Note(std::string_view what) {
        StoredSettings::SetString("diary", fmt::format("{}{} ", StoredSettings::GetString("diary"), what));
    }

private:
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("frame"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

ENGINE_TYPE(Diarist, Component);

}

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() { Files::Replace(content / "Boot.scene.yaml", "entities: [{name: Diary, Diarist: {}}]"); }

    // Parses the file itself and not the settings in memory; without a file the diary counts as
    // empty.
    std::string DiaryOnDisk() const {
        const std::optional<std::string> text = Files::Read(data / "settings.json");
        return text ? Json::Parse(*text).Find("diary")->AsString() : "";
    }

    TemporaryFolder content;
    TemporaryFolder data;
    // Declared after the two folders because its initializers ask them for their paths, and
    // members are initialized in the order of their declaration.
    AppOptions options{.info = {.name = "Test"},
                       .dataFolder = data.Path(),
                       .contentFolders = {content.Path()},
                       .seed = 7,
                       .utcStart = DateTime(2026, 6, 15),
                       .bootScene = "Boot"};
};

TEST_F(ApplicationTest, BootsAndQuitsInOrderAndThenDoesItAgain) {
    options.beforeFirstScene = {[] { throw std::runtime_error("A hook that fails stops no other."); },
                                [] {
                                    Diarist::Note("before");
                                    // Bound to the shutdown of this application: if it outlasted
                                    // the first run, the second would note "loaded" twice.
                                    Scenes::OnLoaded.Subscribe(UntilShutdown(), [] { Diarist::Note("loaded"); });
                                }};
    // Quit is requested before the first frame, yet Step still plays that frame; Run then adds
    // none, hence the frame count of 1.
    options.afterFirstScene = {[] { Diarist::Note("after"); }, Application::Quit};

    std::vector<uint64_t> draws;
    for (int run = 0; run < 2; ++run) {
        Application application(options);
        application.Step();
        application.Run();
        EXPECT_EQ(Time::Frame(), 1);
        draws.push_back(Random::Shared().NextBits());
    }

    const std::string oneRun = "before create loaded after frame pause quit destroy ";
    EXPECT_EQ(DiaryOnDisk(), oneRun + oneRun);
    // Each run seeds the shared generator anew, so its first draw equals that of a fresh
    // Random(7).
    EXPECT_THAT(draws, testing::Each(Random(7).NextBits()));
}

TEST_F(ApplicationTest, WritesSettingsWithinASecondAndAfterEachHook) {
    {
        Application application(options);
        for (int frame = 0; frame < 60; ++frame) application.Step();
        EXPECT_EQ(DiaryOnDisk(), "create frame ");

        // No step follows: the note must be on the disk when the call returns.
        application.SetFocus(false);
        EXPECT_EQ(DiaryOnDisk(), "create frame blur ");
        application.SetPaused(true);
        EXPECT_EQ(DiaryOnDisk(), "create frame blur pause ");
    }
    EXPECT_EQ(DiaryOnDisk(), "create frame blur pause quit destroy ");
}

TEST_F(ApplicationTest, APauseStopsTheGameButNotTheWallClock) {
    Application application(options);
    application.SetPaused(true);
    for (int frame = 0; frame < 120; ++frame) application.Step();
    application.SetPaused(false);
    // 120 paused frames are 2 s of wall clock, while the game's own clock starts only with the
    // step below.
    EXPECT_EQ(WallClock::UtcNow(), options.utcStart->AddSeconds(2));

    application.Step();
    EXPECT_EQ(Time::Frame(), 1);
    EXPECT_DOUBLE_EQ(Time::Now(), 1.0 / 60);
}

TEST_F(ApplicationTest, AFailedBootLeavesNothingBehind) {
    AppOptions broken = options;
    broken.bootScene = "Missing";
    // Differs from the default size, so that a leftover of the failed boot would show in the next
    // application's width.
    broken.size = {100, 100};
    EXPECT_THROW(Application{broken}, DataError);

    const Application application(options);
    EXPECT_EQ(Screen::Width(), ScreenShape().width);
}

TEST_F(ApplicationTest, HasNoContextUntilAPictureNeedsOne) {
    {
        Application application(options);
        application.Step();
        EXPECT_FALSE(Window::HasContext());

        application.RequireWindow();
        EXPECT_TRUE(Window::HasContext());
    }
    EXPECT_FALSE(Window::HasContext());
}

}
