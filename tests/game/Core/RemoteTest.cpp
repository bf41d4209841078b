/*
 * Feeds JSON texts to remote parameters and to a config bus, then checks which record is read,
 * what is logged and which errors arise. The selected test group lives in StoredSettings and picks
 * one entry of each record, counted from 1. The fixture selects group 2, so expected values are
 * mostly second entries. Errors pile up until TakeErrors, which is why the loops take them on each
 * pass.
 */
#include <algorithm>

#include "engine/Core/Storage/StoredSettings.h"
#include "game/Core/Remote/ARemoteConfigBus.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigManager.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using testing::Each, testing::ElementsAre, testing::HasSubstr, testing::Not, testing::SizeIs, testing::StartsWith;

namespace {

struct Bowl {
    static void Describe(TypeBuilder<Bowl>& type) { type.Field("fish", &Bowl::fish); }

    int fish = 0;
};

struct AllTGsBowl : AllTGsOf<Bowl> {};

// Each default group holds its own number as fish, so the value read tells which group was chosen.
class BowlConfig final : public RemoteParameter<BowlConfig, AllTGsBowl> {
    AllTGsBowl Defaults() const override { return {{{{1}, {2}, {3}}}}; }
};

// Has no groups, logs no reads because its log name is empty, and keeps its last good record when
// a bad text arrives.
class CarefulConfig final : public RemoteParameter<CarefulConfig, Bowl> {
    RemoteRules Rules() const override { return {.logName = "", .storesOnlyRecords = true}; }
};

class BowlBus final : public ARemoteConfigBusOf<BowlConfig> {};

REMOTE_PARAMETER(BowlConfig);
REMOTE_PARAMETER(CarefulConfig);
ENGINE_TYPE(BowlBus, ARemoteConfigBusOf<BowlConfig>);

constexpr const char* TwoBowls = R"({"TargetGroupInfos":[{"fish":10},{"fish":20}]})";

class RemoteTest : public EngineTest {
protected:
    RemoteTest() { SelectGroup(2); }

    static void SelectGroup(int group) { StoredSettings::SetInt("SelectedTestGroupIndex", group); }
};

TEST_F(RemoteTest, ReadsTheSelectedGroupAndTakesAnyOtherAsTheFirst) {
    for (const auto [group, fish] : {std::pair(2, 2), {3, 3}, {-1, 1}, {0, 1}, {4, 1}}) {
        SelectGroup(group);
        EXPECT_EQ(BowlConfig::Selected().fish, fish) << group;
    }

    // The group is still 4 from the loop, so the first entry is read. The key's lower-case first
    // letter is accepted, and the log shows the record written anew, without the unknown field.
    BowlConfig().SetValue(R"({"targetGroupInfos": [{"fish": 10, "cream": true}, {"fish": 20}]})");
    EXPECT_EQ(BowlConfig::Selected().fish, 10);
    EXPECT_EQ(Logged().back(), std::string("BowlConfig: GetValue: ") + TwoBowls);

    // The record holds two groups, so group 3 falls back to its default entry, with an error.
    SelectGroup(3);
    EXPECT_EQ(BowlConfig::Selected().fish, 3);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(RemoteTest, LogsAValueWhenItChangesOrIsFetchedAndNotAtEachRead) {
    const auto reads = [&] {
        return std::ranges::count_if(
            Logged(), [](const std::string& line) { return line.starts_with("BowlConfig: GetValue: "); });
    };
    for (int read = 0; read < 3; ++read) BowlConfig::Current();
    EXPECT_EQ(reads(), 1);

    BowlConfig().SetValue(TwoBowls);
    for (int read = 0; read < 3; ++read) BowlConfig::Current();
    EXPECT_EQ(reads(), 2);

    // The text is the same as before, but setting it through the manager counts as a fetch and is
    // logged again.
    Velmor::VelmorRemoteConfigManager::Find<BowlConfig>().SetValue(TwoBowls);
    BowlConfig::Current();
    EXPECT_EQ(reads(), 3);

    // A broken text gives one error for three reads, so it is not parsed again at each read.
    BowlConfig().SetValue("{");
    for (int read = 0; read < 3; ++read) BowlConfig::Current();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(RemoteTest, AnUnusableTextGivesTheDefaultsAndAnError) {
    // Some of these texts are valid JSON but have no usable entry for group 2: a list of one group
    // is too short, and "many" is no number. Each gives the default 2 and exactly one error that
    // quotes the text.
    for (const std::string text : {"{", "", "null", "7", "{}", R"({"TargetGroupInfos":null})",
                                   R"({"TargetGroupInfos":[{}]})", R"({"TargetGroupInfos":[{},{"fish":"many"}]})"}) {
        BowlConfig().SetValue(text);
        EXPECT_EQ(BowlConfig::Selected().fish, 2) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to convert Json data. Serialized data:\n" + text +
                                                         "\nExpected:\n{\"TargetGroupInfos\":[{\"fish\":1},")));
    }
}

TEST_F(RemoteTest, AParameterThatStoresOnlyRecordsKeepsItsLastGoodOne) {
    for (const char* text : {R"({"fish":5})", "null", "", "{"}) CarefulConfig().SetValue(text);
    // The errors are taken before Current() is called, so they arise while the values are set.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(CarefulConfig::Current().fish, 5);
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("GetValue"))));
}

TEST_F(RemoteTest, ABusPrefersAnOverrideToMockDataUntilItIsReset) {
    WriteContent("Bus.yaml", "{type: BowlBus, useMockData: true, mockData: {TargetGroupInfos: [{}, {fish: 8}, {}]}}");
    BowlBus& bus = Content::Load<BowlBus>("Bus");

    // Handing the bus the data it already gives succeeds, yet does not count as an override.
    EXPECT_TRUE(bus.TryOverrideConfigData(bus.GetConfigDataJson()));
    EXPECT_FALSE(bus.IsOverridden());

    EXPECT_TRUE(bus.TryOverrideConfigData(R"({ "TargetGroupInfos": [{"fish": 10}, {"fish": 20}] })"));
    for (const std::string text : {"", "null", "{", "{}"}) {
        EXPECT_FALSE(bus.TryOverrideConfigData(text));
        EXPECT_THAT(TakeErrors(), ElementsAre("Failed to parse AllTGsBowl from json: " + text));
    }
    // The stored text is the compact form of the accepted override, and the four refused texts
    // have left it alone.
    EXPECT_EQ(StoredSettings::GetString("BowlConfig_Override"), TwoBowls);
    EXPECT_EQ(bus.GetConfigData().Selected().fish, 20);

    bus.ResetOverride();
    EXPECT_EQ(bus.GetConfigData().Selected().fish, 8);
}

TEST_F(RemoteTest, ABusSkipsAStoredOverrideThatItCannotUse) {
    // Each pass makes a new bus, which meets the stored text afresh. The last text parses but has
    // no entry for group 2, so the default 2 is read and not 9.
    for (const char* text : {"{", "null", R"({"TargetGroupInfos":[{"fish":9}]})"}) {
        StoredSettings::SetString("BowlConfig_Override", text);
        EXPECT_EQ(BowlBus().GetConfigData().Selected().fish, 2) << text;
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

}

}
