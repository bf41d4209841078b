/*
 * Runs the inputs kept in the folders under `tests/fuzz` through the registered targets, as
 * ordinary tests. Target, folder and test parameter share one name, which ties them together.
 */
#include "engine/Core/Storage/Files.h"
#include "tests/fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Fuzz {

namespace {

std::filesystem::path KeptInputs() {
    return std::filesystem::path(MIRROWEN_SOURCE) / "tests/fuzz";
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, target] : Targets()) names.push_back(name);
    return names;
}

class ReplayTest : public testing::TestWithParam<std::string> {};

// What the fuzzers found, and their seeds, still go through their targets without a fault.
TEST_P(ReplayTest, TakesEveryKeptInput) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(KeptInputs() / GetParam())) files.push_back(entry);
    // A directory is listed in no fixed order; sorting makes the runs repeatable.
    std::ranges::sort(files);
    // A target without kept inputs would otherwise pass untested.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Fuzz::Run(Targets().at(GetParam()), Files::Read(file).value());
    }
}

// GoogleTest asks for the names while it is being initialised from `main`, when the static
// registrations are done.
INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayTest, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The replay starts from the targets, so a folder that matches none would be passed over silently.
TEST(FuzzTest, EveryFolderOfKeptInputsHasItsTarget) {
    for (const auto& entry : std::filesystem::directory_iterator(KeptInputs()))
        if (entry.is_directory()) EXPECT_TRUE(Targets().contains(entry.path().filename().string())) << entry.path();
}

}

}
