/*
 * Checks the charges, unlock state, coin purchases and test-group settings of AbilitySystem
 * against the mounted game content and a save in a test folder. The fixture's constructor starts a
 * game with a wallet; a test then writes the saved records it needs, calls Make() to bind the
 * system, and raises level events through Load() where the level matters. Charges are mostly read
 * twice, from the live entry and from the save, so that a change reaching just one of them fails.
 * Saved records have to be in place before Make(), because the system starts from them.
 */
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"
#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "framework/Core/Definitions/DefinitionDatabase.h"
#include "framework/Core/Definitions/DefinitionResolver.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "tests/Support/EngineTest.h"

#include <limits>

namespace Ostrand::Abilities {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Systems::SystemProvider;

namespace {

// These ids are looked up in the mounted definition database when a test resolves RocketRef or
// ShieldRef, so they have to match the content.
constexpr int Rocket = 1356873454;
constexpr int Shield = 662321665;
const AbilityRef RocketRef{Velmor::Core::DefinitionId(Rocket)};
const AbilityRef ShieldRef{Velmor::Core::DefinitionId(Shield)};

class AbilitySystemTest : public EngineTest {
protected:
    // The wallet serves as the owner of the subscription, so StartGame() has to bind it first.
    // Messages of refused casts and purchases gather in rejections in the order they arrive.
    AbilitySystemTest() {
        StartGame();
        AbilitySystemEvents::OnAbilityCastRejected.Subscribe(
            wallet.Get(), [this](const std::string& message) { rejections.push_back(message); });
    }

    /// The game's content and a save, in test group 1, with a wallet.
    void StartGame() {
        // The order counts: the definition database is loaded from the content mounted here, and
        // the save module is activated on a data folder that is already open.
        MountGameContent();
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        Velmor::Core::DefinitionResolver::Initialize(
            Content::Load<Velmor::Core::DefinitionDatabase>("Databases/DefinitionDatabase"));
        Velmor::TestGroups::TestGroupSelectorUtility::SetSelectedTestGroupIndex(1);
        wallet = SystemProvider::Bind(std::make_unique<Economy::InGameCurrencySystem>(walletConfig));
    }
    // Binds a new system with Rocket first and Shield second. Charges() relies on that order, so
    // change both together.
    AbilitySystem& Make() {
        system = SystemProvider::Bind(std::make_unique<AbilitySystem>(std::vector<AbilityRef>{RocketRef, ShieldRef}));
        return *system;
    }
    // Raises the two events of a normal level start in their order, the loaded scene and then the
    // pop-up point, both with the same index.
    static void Load(int levelIndex) {
        Core::LevelEvents::OnNormalLevelSceneLoaded(levelIndex);
        Core::LevelEvents::OnPopUpTriggerPointReached(levelIndex);
    }
    // The save has to hold a record of this id already, as the search result is dereferenced
    // directly. The reference points into the save's own list, so fetch it afresh after a change
    // instead of keeping it.
    static const AbilityData& Saved(int id) {
        const auto& records = SaveGameSystem::Data().abilityDataList;
        return *std::ranges::find(records, id, &AbilityData::definitionId);
    }
    // Any id other than Rocket reads the second entry, which is Shield in the order Make() gives.
    int Charges(int id) const { return system->Entries()[id == Rocket ? 0 : 1]->Charges().Value(); }
    int Coins() const { return wallet->GetCurrencyObservable(AbilitySystem::CoinsDefinitionId).Value(); }

    Economy::InGameCurrencyConfig walletConfig;
    Ref<Economy::InGameCurrencySystem> wallet;
    Ref<AbilitySystem> system;
    std::vector<std::string> rejections;
};

}

TEST_F(AbilitySystemTest, TheFirstLoadOfARunLocksAndUnlocksByLevelAndSavesIt) {
    struct Case {
        int levelIndex;
        bool isRocketUnlocked, isShieldUnlocked;
    };
    // The rows sit on both sides of the two unlock levels: Rocket opens between 3 and 4, Shield
    // between 11 and 12. As the save claims both are unlocked, level 3 also shows that a load can
    // lock an ability again.
    for (const Case& row : {Case{3, false, false}, {4, true, false}, {11, true, false}, {12, true, true}}) {
        // The level is applied at the first load of a run, so each row needs a fresh run; a second
        // Load() in the same one would not test the same thing.
        Reboot();
        StartGame();
        // Whatever the save said, the level decides.
        SaveGameSystem::Data().abilityDataList = {{Rocket, 4, true}, {Shield, 4, true}};
        Make();
        Load(row.levelIndex);
        EXPECT_EQ(Saved(Rocket).isUnlocked, row.isRocketUnlocked) << row.levelIndex;
        EXPECT_EQ(Saved(Shield).isUnlocked, row.isShieldUnlocked) << row.levelIndex;
        EXPECT_EQ(Saved(Rocket).charges, 4) << "the charges carry over";
    }
}

TEST_F(AbilitySystemTest, AGrantBeforeTheFirstLevelAddsToTheSavedChargesAndANewSaveGetsRecords) {
    // Shield is left out on purpose to make the system create its record. Rocket goes from 5 to 5
    // + 3 = 8 without any level having been loaded.
    SaveGameSystem::Data().abilityDataList = {{Rocket, 5, true}};
    Make().AddAbilityCharges(Rocket, 3);
    EXPECT_EQ(Saved(Rocket).charges, 8);
    EXPECT_TRUE(Saved(Rocket).isUnlocked);
    EXPECT_EQ(Saved(Shield).charges, 2) << "a missing record starts from the free charges";
    EXPECT_FALSE(Saved(Shield).isUnlocked);
}

TEST_F(AbilitySystemTest, ChargesStopAtTheLargestCountRatherThanWrap) {
    // The count starts at the top of int, where adding 5 would be signed overflow. The sum has to
    // be capped before it is stored, in the live entry and the save alike.
    SaveGameSystem::Data().abilityDataList = {{Rocket, std::numeric_limits<int>::max(), true}};
    Make().AddAbilityCharges(Rocket, 5);
    EXPECT_EQ(Charges(Rocket), std::numeric_limits<int>::max());
    EXPECT_EQ(Saved(Rocket).charges, std::numeric_limits<int>::max());
}

TEST_F(AbilitySystemTest, ACastThatSpawnsNothingCostsNoCharge) {
    Make();
    Load(12);
    // Level 12 has unlocked Shield, so the cast is not stopped by a lock. It must leave the 2 free
    // charges alone and must not register the behaviour as persisting.
    system->ActivateAbility({ShieldRef, EAbilitySourceType::Player, true}, false, false);
    EXPECT_EQ(Charges(Shield), 2) << "no cat, no controller: nothing was cast";
    EXPECT_EQ(Saved(Shield).charges, 2);
    EXPECT_FALSE(system->IsBehaviourExistsInPersistingAbilities(*ShieldRef->AbilityBehaviour()));
}

TEST_F(AbilitySystemTest, ACoinChargeCostsThePriceAndTooFewCoinsAreRefused) {
    Make();
    Load(12);
    wallet->AddCurrency(AbilitySystem::CoinsDefinitionId, 100);
    // The price is 100, so the purchase leaves 100 - 100 = 0 coins and raises Rocket from its 2
    // free charges to 3.
    AbilitySystemEvents::OnAbilityChargeInGamePurchase(*RocketRef.Resolve());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Charges(Rocket), 3);
    EXPECT_EQ(Saved(Rocket).charges, 3);

    // One coin short of the price: neither the coins nor the charges may move, and the refusal is
    // reported once.
    wallet->AddCurrency(AbilitySystem::CoinsDefinitionId, 99);
    AbilitySystemEvents::OnAbilityChargeInGamePurchase(*RocketRef.Resolve());
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Charges(Rocket), 3);
    EXPECT_THAT(rejections, testing::ElementsAre("Not enough coins to purchase ability charges."));
}

// A stop at any write finds the charge on disk with its price paid, or neither.
TEST_F(AbilitySystemTest, ACoinChargeReachesTheDiskWithItsPriceInOneWrite) {
    Make();
    Load(12);
    wallet->AddCurrency(AbilitySystem::CoinsDefinitionId, 100);
    // Coins and Rocket charges as found at each write of the save file, with -1 for a missing
    // Rocket record.
    std::vector<std::pair<int, int>> onDisk;
    // Set after the 100 coins were added, so that writes caused by that step are not counted.
    // Writes to other files are skipped by name.
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() != SaveGameSystem::FileName().filename()) return;
        const Core::SaveFileData data = SaveGameSystem::GetReadOnlyData();
        const auto rocket = std::ranges::find(data.abilityDataList, Rocket, &AbilityData::definitionId);
        onDisk.emplace_back(Core::SaveUtility::GetCurrencyAmount(data, Economy::Currencies::Coins.Id()),
                            rocket == data.abilityDataList.end() ? -1 : rocket->charges);
    });
    AbilitySystemEvents::OnAbilityChargeInGamePurchase(*RocketRef.Resolve());
    // The watcher refers to the local list, so it has to be removed before the test returns.
    Files::SetWriteWatcher({});
    // One write is demanded, not just a correct last one. A sequence such as {0, 2} then {0, 3}
    // would mean a moment when the coins were gone and the charge not yet there.
    EXPECT_THAT(onDisk, testing::ElementsAre(std::pair{0, 3}));
}

TEST_F(AbilitySystemTest, ARemoteValueWithoutTheGroupsEntryGivesTheDefaults) {
    // Three ways to lack the entry for group 2: no record at all, an empty list, and a list whose
    // one element has no fields.
    for (const std::string_view text : {"null", R"({"TargetGroupInfos": []})", R"({"TargetGroupInfos": [{}]})"}) {
        AbilitiesRemoteConfigParameter().SetValue(std::string(text));
        Velmor::TestGroups::TestGroupSelectorUtility::SetSelectedTestGroupIndex(2);
        const AbilitiesConfigData config = AbilitySystem::GetAbilitiesRemoteConfigData();
        EXPECT_TRUE(config.IsFeatureEnabled) << text;
        EXPECT_EQ(config.InGameAbilityPurchaseCoinPrice, 100) << text;
    }
    TakeErrors();
    // With no group chosen the price still falls back to 100, while the pickup levels are empty
    // and the latest level is -1, meaning none.
    Velmor::TestGroups::TestGroupSelectorUtility::SetSelectedTestGroupIndex(-1);
    EXPECT_EQ(AbilitySystem::GetAbilitiesRemoteConfigData().InGameAbilityPurchaseCoinPrice, 100);
    EXPECT_TRUE(AbilitySystem::GetPickupSpawnLevels().empty());
    EXPECT_EQ(AbilitySystem::GetLatestAbilitySpawnLevel(), -1);
}

TEST_F(AbilitySystemTest, TheFirstChallengeLevelGivesRocketsAtTheFirstMoveOnce) {
    Make();
    Load(12);
    int particles = 0;
    AbilitySystemEvents::OnPlayAbilityCollectedParticle.Subscribe(wallet.Get(), [&](const AbilityDefinition& ability) {
        EXPECT_EQ(ability.Id(), Rocket);
        ++particles;
    });
    Core::LevelEvents::OnCatMadeTheFirstMove(13);
    EXPECT_EQ(Charges(Rocket), 2) << "not before a first challenge level";
    // The repeated event must not stack, and the first move after it uses up the gift. Rocket
    // therefore goes from 2 to 4 once, with one particle, although both the event and the move
    // come twice.
    Core::LevelEvents::OnChallengeLevelPlayFirstTime();
    Core::LevelEvents::OnChallengeLevelPlayFirstTime();
    Core::LevelEvents::OnCatMadeTheFirstMove(13);
    Core::LevelEvents::OnCatMadeTheFirstMove(13);
    EXPECT_EQ(Charges(Rocket), 4);
    EXPECT_EQ(Saved(Rocket).charges, 4);
    EXPECT_EQ(Charges(Shield), 2);
    EXPECT_EQ(particles, 1);
}

TEST_F(AbilitySystemTest, WithoutEntriesEverythingAndNothingIsUnlocked) {
    // Over an empty list "all" holds and "any" does not, so callers cannot take the first to imply
    // the second.
    system = SystemProvider::Bind(std::make_unique<AbilitySystem>(std::vector<AbilityRef>{}));
    EXPECT_TRUE(system->IsAllAbilitiesUnlocked());
    EXPECT_FALSE(system->IsAnyAbilityUnlocked());
}

// A first start has no group until the start-up gate stores one: that is no fault to warn of. A group that the table of
// pickup levels lacks is.
TEST_F(AbilitySystemTest, OnlyAStoredGroupWithoutPickupLevelsIsWarnedOf) {
    using Velmor::TestGroups::TestGroupSelectorUtility;
    // Counts over the whole log so far, so the 0 and the 1 below are running totals and not counts
    // per step.
    const auto warnings = [this] {
        return std::ranges::count_if(Logged(), [](const std::string& line) {
            return line.find("No spawn level configuration found for test group") != std::string::npos;
        });
    };
    // The group is cleared before Make(), so the count of 0 covers both a start without a group
    // and the change to group 2, which has pickup levels.
    TestGroupSelectorUtility::SetSelectedTestGroupIndex(-1);
    Make();
    TestGroupSelectorUtility::OverrideTestGroupIndex(2);
    EXPECT_EQ(warnings(), 0);

    TestGroupSelectorUtility::OverrideTestGroupIndex(7);
    EXPECT_EQ(warnings(), 1);
}

}
