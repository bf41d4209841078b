/*
 * Checks how the level managers load, change and unload levels, using small content files that the
 * fixture writes itself. A test starts the game without its own level loop, installs one kind of
 * manager, loads levels by their place in the test's list and steps the game until the task ends.
 * It then looks at the manager's state, the order of the events, the logged errors and the counts
 * of what is still held. Content and settings files have to be written before the game starts.
 * Some tests need no manager and load level content, a level list or an image directly.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/Collectibles/CollectibleDefinition.h"
#include "framework/Core/Providers/LevelIndexProvider.h"
#include "framework/LevelContent/LevelStageLoader.h"
#include "framework/LevelManagement/AddressableLevelManager.h"
#include "framework/LevelManagement/LevelContentDataManager.h"
#include "framework/LevelManagement/MainLevelCollection.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "tests/app/GameTest.h"

namespace Velmor::LevelManagement {

using namespace Engine;
using AssetHandles::AsyncHandleReferencer;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;
using EState = ELevelManagementSystemStates;

namespace {

struct Gem final : Collectibles::ACollectibleObject {
    // Empty because the test reads just the amount that the spawned gem was given.
    void CollectCollectible() override {}
};
// Registers the type by name, so that the content file "Gem: {}" can create it.
ENGINE_TYPE(Gem, Collectibles::ACollectibleObject);

// Stands in for the player's selected level. The test raises the index by hand, apart from the
// level that is really loaded.
struct SelectedLevel final : Object, Core::ILevelIndexProvider {
    int SelectedLevelIndex() const override { return index; }
    int index = 0;
};

class LevelManagementTest : public Mirrowen::GameTest {
protected:
    // These values are used three ways: as the number in the file name, as the offset in the id
    // (9000 plus the value) and as the position in the Main list below. A new level has to keep
    // the three in step.
    enum Level { First, Second, Missing, Bare, Packed };

    LevelManagementTest() {
        WriteContent("Test/Crate.yaml", "LevelObject: {}");
        WriteContent("Test/Room.scene.yaml", R"(
            entities:
              - name: Stage
                LevelContentLoader: {parent: .}
                LevelStage: {levelContentLoader: ., isSingleStage: true}
              - name: Spot
                CollectibleSpawnPoint: {collectibleContainer: .}
                CollectibleParent: {}
        )");
        WriteObjects("One", R"([{"Pos": {"x": 2}, "Scale": {}, "Parent": -1}])");
        // Parent is an index into the same list, with -1 for none, so the second crate hangs below
        // the first.
        WriteObjects("Two", R"([{"Scale": {}, "Parent": -1}, {"Parent": 0}])");
        // First and Second share a scene and differ in their content alone. Missing points to a
        // scene that is not there, and Bare has a scene but no content.
        WriteLevel(First, "Room", "Test/One");
        WriteLevel(Second, "Room", "Test/Two");
        WriteLevel(Missing, "Nowhere", "");
        WriteLevel(Bare, "Room", "");
        WriteLevel(Packed, "Level_7", "");
        WriteContent("Definitions/Test/Main.yaml", R"(
            type: MainLevelCollection
            id: 9100
            isDefaultList: true
            levelDefinitions: [Definitions/Test/L0, Definitions/Test/L1, Definitions/Test/L2, Definitions/Test/L3,
                               Definitions/Test/L4]
        )");
        WriteContent("Databases/LevelDatabase.yaml",
                     "{type: LevelDatabase, levelCollections: [Definitions/Test/Main]}");
    }

    // The JSON sits in single quotes within the YAML, so its double quotes need no escaping, but
    // it must not contain a single quote. The look-up holds one asset, the crate, so 0 is its one
    // valid index.
    void WriteObjects(std::string_view name, std::string_view json) {
        WriteContent(fmt::format("Test/{}.yaml", name),
                     fmt::format("{{type: LevelContentData, assetLookUp: [Test/Crate], contentJson: '{}'}}", json));
    }

    void WriteLevel(int index, std::string_view scene, std::string_view content) {
        WriteContent(fmt::format("Definitions/Test/L{}.yaml", index),
                     fmt::format("{{type: LevelDefinitionWithContentData, id: {}, sceneReference: Test/{}, "
                                 "dataCollection: {{levelContents: [{}]}}}}",
                                 9000 + index, scene, content));
    }

    // Initializes the manager before a load is asked of it. A manager installed earlier is
    // destroyed by the assignment.
    void Use(std::unique_ptr<LevelManager> kind) {
        manager = std::move(kind);
        manager->Initialize();
    }

    /// Without the game's own level loop, which would load the first of these levels beside the test's and tell the
    /// same listeners.
    void StartWith(std::unique_ptr<LevelManager> kind) {
        // Has to be set before Start, which is what would set the loop going.
        playsLevels = false;
        Start();
        Use(std::move(kind));
        LevelManagerEvents::OnCurrentSceneUnloaded.Subscribe(this, [this] { events.push_back("unloaded"); });
        LevelManagerEvents::OnCurrentLoadRequested.Subscribe(this, [this] { events.push_back("requested"); });
        // Counts the crates at the very moment of the event, which shows whether the content was
        // in place when the level was announced.
        LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(
            this, [this] { events.push_back(fmt::format("loaded with {}", Crates().size())); });
    }

    // Steps the game until the task is done. If that takes too long, the failure is recorded and
    // the task comes back still pending.
    static Task<> Finish(Task<> task) {
        EXPECT_TRUE(StepUntil([&] { return !task.IsPending(); }));
        return task;
    }

    bool Load(int index) { return Finish(manager->LoadLevel<MainLevelCollection>(index)).HasSucceeded(); }
    static std::vector<Ref<LevelContent::LevelObject>> Crates() { return Scenes::FindAll<LevelContent::LevelObject>(); }

    // Open asset handles, running catalogue operations and transforms in the scenes. Comparing the
    // three before and after shows a leak of any of these kinds.
    static std::array<size_t, 3> Holdings() {
        return {static_cast<size_t>(AsyncHandleReferencer::Count()),
                static_cast<size_t>(Catalogue::LiveOperationCount()), Scenes::FindAll<Transform>().size()};
    }

    std::unique_ptr<LevelManager> manager;
    std::vector<std::string> events;
};

class EachLevelManagerTest : public LevelManagementTest, public testing::WithParamInterface<const char*> {
protected:
    static std::unique_ptr<LevelManager> Make() {
        // The parameter is a type name, looked up among the types that derive from LevelManager.
        return Types::Find(GetParam(), TypeOf<LevelManager>())->CreateAs<LevelManager>();
    }
};

// The names serve twice, for the type lookup and as the ending of the test's name, where
// characters other than letters, digits and underscores are not allowed.
INSTANTIATE_TEST_SUITE_P(, EachLevelManagerTest,
                         testing::Values("LevelManager", "AddressableLevelManager", "LevelContentDataManager"),
                         [](const auto& row) { return row.param; });

TEST_P(EachLevelManagerTest, AnUnknownSceneFailsAndLeavesItReadyForTheNext) {
    StartWith(Make());

    EXPECT_FALSE(Load(Missing));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nowhere")));
    // Back to idle and with no current level, so the failed load does not block the next one.
    // Listeners heard the request but no loaded event.
    EXPECT_EQ(manager->CurrentState(), EState::Idle);
    EXPECT_FALSE(manager->CurrentLevel());
    EXPECT_THAT(events, ElementsAre("requested"));

    EXPECT_TRUE(Load(First));
    EXPECT_EQ(manager->CurrentState(), EState::Loaded);
    EXPECT_EQ(manager->GetSelectedLevelCollection<MainLevelCollection>()->Id(), 9100);
}

TEST_P(EachLevelManagerTest, TwoHundredLoadsLeaveNothingBehind) {
    StartWith(Make());
    // Lets the startup settle, so that the first count does not include work that is still
    // running.
    StepSeconds(3);
    const auto before = Holdings();

    for (int round = 0; round < 200; ++round) {
        // Alternates between First and Second.
        ASSERT_TRUE(Load(round % 2));
        // Proves that the counts notice a loaded level; otherwise the final comparison could pass
        // without meaning.
        ASSERT_NE(Holdings(), before);
        manager->UnloadCurrentLevel();
        ASSERT_TRUE(StepUntil([&] { return manager->CurrentState() == EState::Idle; }));
    }
    // Gives destruction that is put off to a later frame the chance to happen before the last
    // count.
    StepFrames();
    EXPECT_EQ(Holdings(), before);
}

TEST_F(LevelManagementTest, ChangesLevelInOrderAndIgnoresARequestMeanwhile) {
    StartWith(std::make_unique<LevelManager>());
    Load(First);
    events.clear();
    // Marks the end of the log so far, so the transitions of the first load are left out below.
    const size_t logged = Logged().size();

    const Task<> change = manager->LoadLevel<MainLevelCollection>(Second);
    // Arrives while the change to Second is under way and must be dropped. If it were queued, more
    // transitions would follow and Bare would be the current level.
    manager->LoadLevel<MainLevelCollection>(Bare);
    Finish(change);

    std::vector<std::string> states;
    std::copy_if(Logged().begin() + logged, Logged().end(), std::back_inserter(states),
                 [](const std::string& line) { return line.starts_with("State changed"); });
    EXPECT_THAT(states, ElementsAre("State changed: Loaded → UnLoadingLevel", "State changed: UnLoadingLevel → Idle",
                                    "State changed: Idle → LoadingLevel", "State changed: LoadingLevel → Loaded"));
    // The plain manager loads the scene without making the level's objects, hence no crates.
    EXPECT_THAT(events, ElementsAre("unloaded", "requested", "loaded with 0"));
    EXPECT_EQ(manager->GetCurrentLevelIndex<MainLevelCollection>(), Second);
}

TEST_F(LevelManagementTest, APackThatDoesNotArriveFailsTheLoadAndIsNotRemembered) {
    WriteContent("Definitions/Test/Rule.yaml",
                 "{type: ALevelPackRule, id: 9200, label: Winter, minLevelIndex: 5, maxLevelIndex: 9}");
    WriteContent("LevelPackRuleConfig.yaml", "{type: LevelPackRuleConfig, levelPackRules: [Definitions/Test/Rule]}");
    // The pack is listed but its source does not exist, so the download fails.
    WriteContent("Catalogue.yaml",
                 "{type: CatalogueIndex, packSource: gone, packs: {Winter: {folder: Winter, checksum: 1, size: 9, "
                 "sha256: e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855}}}");
    StartWith(std::make_unique<AddressableLevelManager>());

    EXPECT_FALSE(Load(Packed));
    EXPECT_THAT(TakeErrors(), Contains("Failed to download content for label 'Winter'."));
    EXPECT_EQ(manager->CurrentState(), EState::Idle);
    EXPECT_THAT(events, ElementsAre("requested"));
    // Had the label been noted as downloaded, later loads would take the pack as present.
    EXPECT_EQ(StoredSettings::GetString("DownloadedAddressablePacks"), "");
}

TEST_F(LevelManagementTest, ASharedSceneIsAnnouncedOnlyWithItsNewContent) {
    StartWith(std::make_unique<LevelContentDataManager>());
    Load(First);
    // Held across the change to find out whether the scene itself is replaced.
    const Ref<Entity> stage = Scenes::FindByName("Stage");
    EXPECT_EQ(Crates().at(0)->GetTransform().LocalPosition().x, 2);

    const Task<> change = manager->LoadLevel<MainLevelCollection>(Second);
    manager->LoadLevel<MainLevelCollection>(First);
    Finish(change);
    // Still alive, because both levels use the same scene and it was kept.
    EXPECT_TRUE(stage);
    // Two crates are those of the new level alone; the single crate of First was gone before the
    // event.
    EXPECT_EQ(events.back(), "loaded with 2");
    EXPECT_EQ(manager->GetCurrentLevelIndex<MainLevelCollection>(), Second);
    // The second object gives no scale and ends up with zero, not one.
    EXPECT_EQ(Crates().at(1)->GetTransform().LocalScale(), Vec3(0));
    EXPECT_EQ(Crates().at(0)->GetEntity().ChildCount(), 1);

    events.clear();
    // A level without content does finish loading here, but no loaded event is raised for it.
    Load(Bare);
    EXPECT_FALSE(manager->IsLevelLoadingOrUnloading());
    EXPECT_THAT(events, Not(Contains(HasSubstr("loaded with"))));
}

TEST_F(LevelManagementTest, ContentWithNothingToMakeStillCompletes) {
    WriteObjects("Empty", "[]");
    // Asks for look-up index 4 in a list of one.
    WriteObjects("BadLookUp", R"([{"LU": 4}])");
    WriteObjects("Garbled", "[{");
    Launch();
    Entity& host = Spawn("{LevelContentLoader: {parent: .}, LevelStageLoader: {stagesParent: .}}");

    for (const std::string name : {"Empty", "BadLookUp", "Garbled"}) {
        auto& content = Content::Load<LevelContent::LevelContentData>("Test/" + name);
        const auto loader = host.GetComponent<LevelContent::LevelContentLoader>();
        // A loader that failed or hung on bad content would hold up the whole level, so all three
        // succeed; the two broken ones differ by logging an error.
        EXPECT_TRUE(loader->LoadLevelContent(content, false).HasSucceeded()) << name;
        EXPECT_EQ(TakeErrors().empty(), name == "Empty") << name;
    }
    EXPECT_TRUE(host.GetComponent<LevelContent::LevelStageLoader>()->LoadLevelStages({}, false).HasSucceeded());
}

TEST_F(LevelManagementTest, PastTheListComeTheLoopingLevelsInTheSeedsOrder) {
    std::vector<std::string> paths;
    // Ten levels at list positions 0 to 9, with ids 9010 to 9019.
    for (int index = 10; index < 20; ++index) {
        WriteLevel(index, "Room", "");
        paths.push_back(fmt::format("Definitions/Test/L{}", index));
    }
    const std::string list = fmt::format("type: MainLevelCollection, levelDefinitions: [{}]", fmt::join(paths, ", "));
    WriteContent("Test/Plain.yaml", "{" + list + "}");
    // The last five, ids 9015 to 9019, are the ones that repeat once the list is used up.
    WriteContent("Test/Looping.yaml", fmt::format("{{{}, loopingLevelDefinitions: [{}]}}", list,
                                                  fmt::join(paths.begin() + 5, paths.end(), ", ")));
    Launch();
    // The stored index has to be written before the list is asked, since the next level follows
    // from it.
    const auto next = [](std::string_view path, int stored) {
        StoredSettings::SetInt("LastLevelIndex", stored);
        const auto& levels = Content::Load<MainLevelCollection>(path);
        return std::pair(levels.GetNextLevelListIndex(),
                         levels.GetLevelIdFromListIndex(levels.GetNextLevelListIndex()));
    };

    // Position 10 is the first past the list, yet it gives 9016 and not 9015, because the looping
    // levels come in a shuffled order.
    EXPECT_EQ(next("Test/Looping", 10), std::pair(10, 9016));
    EXPECT_EQ(next("Test/Looping", 12), std::pair(12, 9017));
    // Five looping levels follow the ten, so 15 wraps round to 10 and gives the same level as
    // before.
    EXPECT_EQ(next("Test/Looping", 15), std::pair(10, 9016));
    // An index below zero starts at the first level.
    EXPECT_EQ(next("Test/Looping", -3).second, 9010);
    // With no looping levels the whole list repeats: 12 past ten levels is position 2, id 9012.
    EXPECT_EQ(next("Test/Plain", 12), std::pair(12, 9012));
}

TEST_F(LevelManagementTest, CollectiblesAppearOnTheScheduleThatARemoteValueSets) {
    WriteContent("Test/Gem.yaml", "Gem: {}");
    WriteContent("Definitions/Test/Gem.yaml", R"(
        {type: CollectibleDefinition, id: 9300, remoteConfigKey: Gems, collectibleTemplate: Test/Gem,
         collectibleObject: Definitions/Currencies/Coins, defaultData: {collectAmount: 1}}
    )");
    // Replaces the definition's own amount of 1. The first gem is due at index 2 and the next one
    // three levels later, at 5.
    Platform::LocalRemoteConfig::StoreValue(
        "Gems", R"({"collectAmount": 5, "firstCollectibleLevelIndex": 2, "levelsUntilNextCollectible": 3})");
    StartWith(std::make_unique<LevelManager>());
    SelectedLevel selected;
    Core::LevelIndexProvider::Instance().RegisterProvider(selected);

    std::vector<int> amounts;
    for (; selected.index < 6; ++selected.index) {
        // The same level is loaded each time, so the gems depend on the selected index alone.
        Load(First);
        const Ref<Gem> gem = Scenes::Find<Gem>();
        // Without a gem in the level, 0 is noted.
        amounts.push_back(gem ? gem->CollectibleAmount().Amount : 0);
    }
    EXPECT_THAT(amounts, ElementsAre(0, 0, 5, 0, 0, 5));
}

TEST_F(LevelManagementTest, AnImageGivesItsSpriteBackWhenDestroyed) {
    Start();
    StepSeconds(3);
    const auto before = Holdings();
    Entity& icon = Spawn("{Image: {}, AsyncScaleVisibilityHandler: {}, AsyncImage: {visibilityHandler: .}}");
    bool isShown = false;
    icon.GetComponent<AssetHandles::AsyncImage>()->LoadImageAsync(AssetReference("Icons/Coin"),
                                                                  [&] { isShown = true; });
    // Waits until the image is shown, so that there is a sprite to give back when the entity is
    // destroyed.
    ASSERT_TRUE(StepUntil([&] { return isShown; }));

    icon.Destroy();
    // The destroyed entity and its handle are counted out after a further step.
    StepFrames();
    EXPECT_EQ(Holdings(), before);
}

}

}
