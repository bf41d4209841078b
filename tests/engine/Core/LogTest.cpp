#include "engine/Core/Log.h"

#include "engine/Core/Storage/Files.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

using LogTest = EngineTest;

TEST_F(LogTest, WhatListenersLogOrThrowReachesTheFileButNotThem) {
    Log::OpenFile(folder / "run.log");
    Log::OnEntry.Subscribe(this, [] {
        Log::Warning("Heard.");
        throw std::runtime_error("Choked.");
    });

    Log::Info("Level {}.", 1);
    Log::Info("Level {}.", 2);

    EXPECT_THAT(Logged(), testing::ElementsAre("Level 1.", "Level 2."));
    EXPECT_THAT(*Files::Read(folder / "run.log"),
                testing::StartsWith("[info] Level 1.\n[warning] Heard.\n[exception] Choked."));
}

}
