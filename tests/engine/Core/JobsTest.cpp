#include "engine/Core/Async/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

TEST(Jobs, EachPieceRunsOnceAndAllHaveRunWhenItReturns) {
    for (const size_t count : {0, 1, 2, 7, 1000}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(count);
        std::mutex lock;
        std::set<std::thread::id> threads;
        Jobs::ForEach(count, [&](size_t i) {
            ++runs[i];
            const std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
        });
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "piece " << i;
        EXPECT_LE(threads.size(), static_cast<size_t>(Jobs::Threads()));
    }
}

TEST(Jobs, PiecesStartedAheadOrLaterHaveAllRunOnceWaitedFor) {
    for (const auto start : {&Jobs::StartEach, &Jobs::StartEachLater}) {
        for (const size_t count : {0, 1, 7, 1000}) {
            SCOPED_TRACE(count);
            std::vector<std::atomic<int>> runs(count);
            const std::shared_ptr<Jobs::Job> job = start(count, [&](size_t i) { ++runs[i]; });
            job->Wait();
            EXPECT_TRUE(job->IsDone());
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "piece " << i;
        }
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
    Jobs::ForEach(8, [&](size_t) { Jobs::ForEach(8, [&](size_t) { ++runs; }); });
    EXPECT_EQ(runs, 64);
}

TEST(Jobs, WhatAPieceThrowsComesOutOnceAllHaveRun) {
    std::atomic<int> runs = 0;
    try {
        Jobs::ForEach(100, [&](size_t i) {
            ++runs;
            if (i == 40 || i == 70) throw std::runtime_error(std::to_string(i));
        });
        FAIL() << "nothing came out";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "40");
    }
    EXPECT_EQ(runs, 100);
}

}
