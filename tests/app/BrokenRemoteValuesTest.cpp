#include "engine/Core/Storage/Files.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigManager.h"
#include "tests/Support/Process.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

/// What a parameter logs, rightly, when the text that it was given is no use to it.
constexpr std::array<std::string_view, 4> RefusalsOfBadTexts{
    "Failed to convert Json data", "Failed to set parameter values from remote",
    "Failed to deserialize data from remote", "the fetched value is ignored"};

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (const auto& parameter : Velmor::VelmorRemoteConfigManager::AllRemoteConfigParams())
        keys.push_back(parameter->Key());
    return keys;
}

class BrokenRemoteValuesTest : public testing::TestWithParam<std::string> {};

// Each value is fetched at the first start and stored; the second start reads it before the next fetch. Either way
// the first level loads and can be won.
TEST_P(BrokenRemoteValuesTest, LeaveTheFirstLevelWinnable) {
    const std::array<std::string_view, 4> brokenValues{"null", "{}", "[]", "\"no JSON {\""};
    std::vector<TemporaryFolder> folders(brokenValues.size());
    std::vector<std::unique_ptr<Process>> runs;
    for (size_t i = 0; i < brokenValues.size(); ++i) {
        std::string script = fmt::format("remote {} {}\n", GetParam(), brokenValues[i]);
        for (const std::string_view refusal : RefusalsOfBadTexts) script += fmt::format("allow \"{}\"\n", refusal);
        script += "until level running\nrestart\nsolve\nuntil 5 level won\nexpect setting LastLevelIndex 1\n";
        Files::Replace(folders[i] / "broken.play", script);
        runs.push_back(std::make_unique<Process>(std::vector<std::string>{
            Files::ProgramFolder() / "playtest", "--data-dir", folders[i] / "data", folders[i] / "broken.play"}));
    }

    for (size_t i = 0; i < brokenValues.size(); ++i)
        EXPECT_EQ(runs[i]->Wait(), 0) << GetParam() << " " << brokenValues[i] << "\n" << runs[i]->Errors();
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BrokenRemoteValuesTest, testing::ValuesIn(AllKeys()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}

}
