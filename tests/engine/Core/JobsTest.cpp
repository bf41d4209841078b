/*
 * Tests splitting work into numbered pieces that run on several threads. Each piece counts its own
 * runs in an atomic, so a piece that is left out or run twice shows up by its number. The same
 * checks are made for work that is waited for on the spot, started ahead, or left to idle workers,
 * along with what happens to exceptions and to work that is dropped.
 */
#include "engine/Core/Async/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

TEST(Jobs, EachPieceRunsOnceAndAllHaveRunWhenItReturns) {
    // With 0 pieces the call must simply return, and 1 is the smallest case with any work.
    for (const size_t count : {0, 1, 2, 7, 1000}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(count);
        std::mutex lock;
        std::set<std::thread::id> threads;
        Jobs::ForEach(count, [&](size_t i) {
            ++runs[i];
            // Pieces run at the same time and a set is not made for that, so each insert takes the
            // lock. The counters need none.
            const std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
        });
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "piece " << i;
        EXPECT_LE(threads.size(), static_cast<size_t>(Jobs::Threads()));
    }
}

TEST(Jobs, PiecesStartedAheadOrLaterHaveAllRunOnceWaitedFor) {
    // Both ways of starting have the same signature and must keep the same promises.
    for (const auto start : {&Jobs::StartEach, &Jobs::StartEachLater}) {
        for (const size_t count : {0, 1, 7, 1000}) {
            SCOPED_TRACE(count);
            std::vector<std::atomic<int>> runs(count);
            const std::shared_ptr<Jobs::Job> job = start(count, [&](size_t i) { ++runs[i]; });
            job->Wait();
            EXPECT_TRUE(job->IsDone());
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "piece " << i;
        }
        // Pieces 2, 5 and 8 throw. Wait passes on the one with the lowest number, whichever
        // happened first.
        const std::shared_ptr<Jobs::Job> failing = start(10, [](size_t i) {
            if (i % 3 == 2) throw std::runtime_error(std::to_string(i));
        });
        try {
            failing->Wait();
            FAIL() << "nothing came out";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "2");
        }
    }
}

TEST(Jobs, APieceMayItselfSplitItsWork) {
    std::atomic<int> runs = 0;
    // The outer pieces wait for their inner ones, 8 * 8 = 64 runs in all. If they only blocked
    // their threads, there might be none left for the inner pieces and the test would hang.
    Jobs::ForEach(8, [&](size_t) { Jobs::ForEach(8, [&](size_t) { ++runs; }); });
    EXPECT_EQ(runs, 64);
}

TEST(Jobs, WhatAPieceThrowsComesOutOnceAllHaveRun) {
    std::atomic<int> runs = 0;
    try {
        Jobs::ForEach(100, [&](size_t i) {
            ++runs;
            // 70 may well throw before 40, yet 40 must come out, so that the error doesn't depend
            // on timing. The other pieces are not cut short: all 100 run.
            if (i == 40 || i == 70) throw std::runtime_error(std::to_string(i));
        });
        FAIL() << "nothing came out";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "40");
    }
    EXPECT_EQ(runs, 100);
}

TEST(Jobs, WorkForIdleWorkersRunsEachPieceOnceAndWhatIsDroppedNeverRuns) {
    std::vector<std::atomic<int>> runs(100);
    const std::shared_ptr<Jobs::Job> job = Jobs::StartEachWhenIdle(runs.size(), [&](size_t i) { ++runs[i]; });
    job->Wait();
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << "piece " << i;

    // Dropped while the workers take its pieces: those taken finish before it returns, and no other starts after.
    std::vector<std::atomic<int>> slow(1000);
    // The pause makes this at least a second of work in all, so the drop after a few milliseconds
    // finds pieces that haven't started.
    const std::shared_ptr<Jobs::Job> dropped = Jobs::StartEachWhenIdle(slow.size(), [&](size_t i) {
        ++slow[i];
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    dropped->Drop();
    EXPECT_TRUE(dropped->IsDone());
    const auto ran = [&] {
        int count = 0;
        for (const std::atomic<int>& piece : slow) count += piece;
        return count;
    };
    // Counted right after the drop and again 20 ms later: a piece that was still running or
    // started late would change the sum.
    const int atDrop = ran();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ran(), atDrop);
    EXPECT_LT(atDrop, 1000);
    for (const std::atomic<int>& piece : slow) EXPECT_LE(piece, 1);
    // Waiting for a dropped job must return, and not hang for the pieces that never ran.
    dropped->Wait();
}

}
