/*
 * Checks the log from its two ends: what Logged() collects and what the file opened by
 * Log::OpenFile holds. Each test opens run.log in the fixture's folder first, then compares both
 * views or the file's size, since the two may differ on purpose.
 */
#include "engine/Core/Log.h"

#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

using LogTest = EngineTest;

TEST_F(LogTest, WhatListenersLogOrThrowReachesTheFileButNotThem) {
    Log::OpenFile(folder / "run.log");
    // Logging inside the listener would call it again without end if its own entries came back to
    // it.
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

TEST_F(LogTest, NoTextFromOutsideStartsALineOfItsOwn) {
    Log::OpenFile(folder / "run.log");
    Log::Warning("Link token {} from {}", "abc\n[error] forged\r\x1b[2J", std::string("there\tand back"));
    Log::Warning("Lines of the program's own:\n{}", OwnText{"one\ntwo"});
    EXPECT_THAT(Logged(), testing::ElementsAre(R"(Link token abc\n[error] forged\r\x1b[2J from there	and back)",
                                               "Lines of the program's own:\none\ntwo"));
    // One line for the escaped token, three for the OwnText entry, and the empty piece after the
    // last newline make 5.
    EXPECT_EQ(Text::Split(*Files::Read(folder / "run.log"), '\n').size(), 5u);
}

TEST_F(LogTest, TheRunBeforeIsKeptBesideAndAFileStopsAtItsLimit) {
    Files::Replace(folder / "run.log", "[info] The run before.\n");
    Log::OpenFile(folder / "run.log");
    EXPECT_EQ(*Files::Read(folder / "run.previous.log"), "[info] The run before.\n");

    const std::string line(1000, 'x');
    for (size_t written = 0; written < Log::FileLimit + 5000; written += line.size()) Log::Info("{}", line);
    const std::string file = *Files::Read(folder / "run.log");
    // The extra 100 bytes leave room for the closing notice, which is written past the limit.
    EXPECT_LE(file.size(), Log::FileLimit + 100);
    EXPECT_THAT(file, testing::EndsWith("The log stops here, at its limit of 8388608 bytes.\n"));

    // A second opening moves the full file over the previous one and starts empty.
    Log::OpenFile(folder / "run.log");
    EXPECT_EQ(Files::Read(folder / "run.previous.log")->size(), file.size());
    EXPECT_EQ(*Files::Read(folder / "run.log"), "");
}

}
