/*
 * Writes a settings file, installs a small echo service and counts the frames until its round trip
 * ends, to show that the file controls both the delay and the outcome.
 */
#include "platform/Local/LocalService.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "platform/Services.h"
#include "tests/Support/EngineTest.h"

namespace Platform {

using namespace Engine;

namespace {

struct LocalEcho final : LocalService {
    LocalEcho() : LocalService("echo") {}

    using LocalService::RoundTrip;
};

using LocalServiceTest = EngineTest;

}

TEST_F(LocalServiceTest, TheSettingsFileDecidesWhenAndHowAStandInAnswers) {
    struct Case {
        const char* settings;
        int frames; ///< 0 for never.
        bool goesWell;
    };
    for (const Case& each :
         {Case{"{}", 1, true}, Case{R"({"answers":{"echo":"fail"}})", 1, false},
          Case{R"({"answers":{"echo":"slow"},"slowSeconds":2})", 120, true},
          Case{R"({"answers":{"echo":"silent"}})", 0, false}, Case{R"({"answers":{"echo":"rudely"}})", 1, true}}) {
        // The reboot sets the frame count back to zero, so the frame number itself is the time
        // taken. The file is written before the folder is opened, because the settings have to be
        // there when the service starts.
        Reboot();
        Files::Replace(folder / "services/settings.json", each.settings);
        DataFolder::Open(folder.Path());
        Services::Install<LocalEcho>();

        // A silent service stays pending, so the wait gives up at frame 600 and the case counts as
        // 0. Two slow seconds at 60 frames each make 120. An unknown word such as "rudely" behaves
        // like an ordinary good answer.
        const Task<bool> trip = Services::Get<LocalEcho>().RoundTrip();
        while (trip.IsPending() && Time::Frame() < 600) StepFrames();
        EXPECT_EQ(trip.IsPending() ? 0 : Time::Frame(), each.frames) << each.settings;
        EXPECT_EQ(trip.HasSucceeded() && trip.Result(), each.goesWell) << each.settings;
    }
}

}
