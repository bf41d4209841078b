/*
 * Checks the way from reward data to a granted reward. The fixture registers a database in which
 * Fish has id 12, and this must happen before a test looks anything up by name or id. FishReward
 * logs what it grants, so the log shows how often processing took effect. The last test loads
 * currency definitions and looks at their icons.
 */
#include "framework/Core/Definitions/DefinitionDatabase.h"
#include "framework/Currencies/CurrencyDefinition.h"
#include "framework/Rewards/RewardInstance.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Rewards {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

struct FishReward : ARewardDefinition {
    void ProcessReward(int amount) override { Log::Info("{} fish", amount); }
};
ENGINE_TYPE(FishReward, ARewardDefinition);

class RewardsTest : public EngineTest {
protected:
    RewardsTest() {
        WriteContent("All.yaml", "{type: DefinitionDatabase, definitions: [{type: FishReward, name: Fish, id: 12}]}");
        Core::DefinitionResolver::Initialize(Content::Load<Core::DefinitionDatabase>("All"));
    }
};

TEST_F(RewardsTest, ARemoteRewardIsFoundByItsName) {
    const auto known = FromJson<RewardAmountRemoteData>(R"({"definition":"Fish","amount":3})");
    // Remote data names the definition, while the resolved amount refers to it by id.
    EXPECT_EQ(ToJson(known.TryGetRewardAmount()), R"({"definition":{"id":12},"amount":3})");

    const RewardAmountRemoteData unknown{"Fowl", 3};
    // An unknown name still yields an amount, with id 0 and the 3 kept. TryGetRewardAmount gives
    // an empty result instead, and both log two errors.
    EXPECT_EQ(ToJson(unknown.ToRewardAmount()), R"({"definition":{"id":0},"amount":3})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not find Definition of name 'Fowl'",
                                          "No reward definition with name Fowl found in the project!"));
    EXPECT_FALSE(unknown.TryGetRewardAmount());
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(RewardsTest, EveryProcessingGrantsUnlessTheRewardIsUnknown) {
    RewardInstance fish({Core::DefinitionId(12), 3});
    fish.ProcessReward();
    // IsRewarded is a record and not a lock: a second call grants again, so callers must guard
    // against repeats themselves.
    fish.ProcessReward();
    EXPECT_TRUE(fish.IsRewarded());
    EXPECT_THAT(Logged(), ElementsAre("3 fish", "3 fish"));

    RewardInstance unknown({Core::DefinitionId(13), 3});
    unknown.ProcessReward();
    EXPECT_FALSE(unknown.IsRewarded());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("13")));
}

TEST_F(RewardsTest, AnIconMustExistButIsNotLoadedWithItsDefinition) {
    WriteContent("Broken.svg", "not a picture");
    WriteContent("Gold.yaml", "{type: CurrencyDefinition, icon: Broken}");
    WriteContent("Lead.yaml", "{type: CurrencyDefinition, icon: Nowhere}");

    // A name without content fails while the definition loads. Broken exists, so Gold loads
    // although its picture could not be read.
    EXPECT_THROW(Content::Load<Currencies::CurrencyDefinition>("Lead"), DataError);
    EXPECT_EQ(Content::Load<Currencies::CurrencyDefinition>("Gold").Icon().Key(), "Broken");
}

}

}
