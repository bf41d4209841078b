/*
 * Loads assets, instances, scenes and labels by key and checks when their operations finish, what
 * a release takes with it and how mistakes are reported. The fixture writes a small content folder
 * with aliases and labels, and callbacks and coroutines note their results in one list. A request
 * returns an operation that is still unfinished, so the tests step a frame before they read
 * results. The count of live operations then shows whether anything is left over.
 */
#include "engine/Content/Catalogue/Catalogue.h"

#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Flavour final : Asset {};

struct Vendor final : Component {
    static void Describe(TypeBuilder<Vendor>& type) { type.Field("flavour", &Vendor::flavour); }

    // Raised from within the creation of the entity, which lets a test act while an instance is
    // still being made.
    void OnCreate() override { OnCreated(); }

    static inline GlobalEvent<> OnCreated;
    AssetReferenceOf<Flavour> flavour;
};

ENGINE_TYPE(Flavour, Asset);
ENGINE_TYPE(Vendor, Component);

}

class CatalogueTest : public EngineTest {
protected:
    CatalogueTest() {
        WriteContent("Catalogue.yaml", R"(
            type: CatalogueIndex
            aliases: {Usual: Food/Flavours/Tuna, Level_1: Levels/Yard}
            labels: {Menu: [Food/Flavours/Cream, Food, Levels]})");
        WriteContent("Food/Flavours.yaml", "assets: {Tuna: {type: Flavour}, Cream: {type: Flavour}}");
        WriteContent("Food/Stall.yaml", "{at: [1, 0, 0], Vendor: {flavour: Usual}}");
        WriteContent("Levels/Yard.scene.yaml", "entities: [{name: Gate}]");
        Vendor::OnCreated.Subscribe(this, [this] { notes.push_back("created"); });
    }

    void NoteResult(OperationOf<Flavour> load) { notes.push_back(load.Result()->Name()); }
    // Takes the operation by value, so the coroutine keeps its own handle while suspended; a
    // failed operation yields null and is noted as "nothing".
    Task<> Await(OperationOf<Entity> operation) {
        const Ref<Entity> entity = co_await operation;
        notes.push_back(entity ? entity->Path() : "nothing");
    }

    std::vector<std::string> notes;
};

TEST_F(CatalogueTest, LoadsByAliasOrPathInALaterFrameAndKeepsAssetsAfterARelease) {
    const OperationOf<Flavour> first = Catalogue::Load<Flavour>("Usual");
    first.WhenDone(this, [this](Operation done) { NoteResult(done); });
    const OperationOf<Flavour> second = Catalogue::Load(AssetReferenceOf<Flavour>("Food/Flavours/Cream"));
    second.WhenDone(this, [this](OperationOf<Flavour> done) { NoteResult(done); });
    EXPECT_EQ(first.Status(), EOperationStatus::None);

    StepFrames();
    // On a finished operation the callback runs before WhenDone returns, so no further frame is
    // needed.
    first.WhenDone(this, [this] { notes.push_back("at once"); });
    EXPECT_THAT(notes, ElementsAre("Tuna", "Cream", "at once"));

    const Ref<Flavour> tuna = first.Result();
    first.Release();
    // A second release must not count again: the load of Cream remains as the one live operation.
    first.Release();
    StepFrames();
    EXPECT_TRUE(tuna && !first.IsValid() && !first.Result());
    EXPECT_EQ(Catalogue::LiveOperationCount(), 1);
}

TEST_F(CatalogueTest, AnUnknownKeyFailsQuietlyAndBrokenContentSaysWhere) {
    WriteContent("Broken.yaml", "name: Broken\nVendor: {price: 3}");
    // Each key is unknown to its call: Food/Stall exists but is no scene. Such keys fail without
    // reporting an error, so the broken file accounts for the only one.
    const Operation unknown[] = {Catalogue::Load<Flavour>("Liver"), Catalogue::Instantiate(""),
                                 Catalogue::LoadScene("Food/Stall"), Catalogue::LoadLabel<Flavour>("Drinks")};
    const Operation broken = Catalogue::Instantiate("Broken");
    Await(broken);
    StepFrames();

    for (const Operation& operation : unknown) EXPECT_TRUE(operation.HasInvalidKey()) << operation.DebugName();
    EXPECT_EQ(broken.Status(), EOperationStatus::Failed);
    EXPECT_FALSE(broken.HasInvalidKey());
    EXPECT_THAT(notes, ElementsAre("nothing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.yaml:2")));
}

TEST_F(CatalogueTest, InstancesArePlacedLocallyOrInTheWorldAndGoWithTheirOperations) {
    Entity& market = Spawn("{name: Market, at: [0, 5, 0]}");
    const auto local = Catalogue::Instantiate("Food/Stall", market);
    // Given a pose, the instance stands there in world space whatever its parent; without one, the
    // (1, 0, 0) of its own file adds to the market's height of 5.
    const auto placed = Catalogue::Instantiate("Food/Stall", {7, 7, 7}, Math::FromEuler({0, 90, 0}), market);
    Await(local);
    // Completes the operation within the call, so its "created" is noted before the frame that
    // serves the local one.
    placed.Finish();
    EXPECT_THAT(notes, ElementsAre("created"));
    StepFrames();

    EXPECT_THAT(notes, ElementsAre("created", "created", "Market/Stall"));
    EXPECT_EQ(local.Result()->GetTransform().Position(), Vec3(1, 5, 0));
    EXPECT_EQ(placed.Result()->GetTransform().Position(), Vec3(7));

    local.Release();
    EXPECT_FALSE(Catalogue::ReleaseInstance(market));
    EXPECT_TRUE(Catalogue::ReleaseInstance(*placed.Result()));
    StepFrames();
    EXPECT_EQ(market.ChildCount(), 0);
    EXPECT_EQ(Catalogue::LiveOperationCount(), 0);
}

TEST_F(CatalogueTest, NothingIsLeftOverWheneverAnInstanceIsGivenUp) {
    const auto early = Catalogue::Instantiate("Food/Stall");
    early.WhenDone(this, [this] { notes.push_back("called back"); });
    const Task<> awaiter = Await(early);
    early.Release();
    StepFrames();
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(awaiter.Status(), ETaskStatus::Cancelled);

    Entity& parent = Entity::Create("Parent");
    // No handle is kept; destroying the parent has to end this operation along with its instance.
    Catalogue::Instantiate("Food/Stall", parent);
    StepFrames();
    Operation orphan;
    // The request comes after Destroy was called on the parent, so there is nothing left to place
    // the instance under and the operation fails.
    Loop::On(EPhase::Effects).Subscribe(&parent, [&] { orphan = Catalogue::Instantiate("Food/Stall", parent); });
    parent.Destroy();
    StepFrames(2);
    EXPECT_EQ(orphan.Status(), EOperationStatus::Failed);
    orphan.Release();

    const auto whileCreated = Catalogue::Instantiate("Food/Stall");
    // The release comes from inside the instance's own creation, and the entity must still be gone
    // after the frame.
    Vendor::OnCreated.Subscribe(this, [=] { whileCreated.Release(); });
    StepFrames();
    EXPECT_THAT(Scenes::Entities(), ElementsAre());
    EXPECT_EQ(Catalogue::LiveOperationCount(), 0);
}

TEST_F(CatalogueTest, ScenesOpenBesideOthersAndCloseWithTheirOperations) {
    Entity::Create("Base");
    const auto level = Catalogue::LoadScene("Level_1");
    Catalogue::LoadScene("Yard").Release();
    StepFrames();
    EXPECT_EQ(level.Result()->Name(), "Yard");
    EXPECT_EQ(Scenes::All().size(), 2u);

    const Task<> unload = Catalogue::UnloadScene(level);
    EXPECT_TRUE(unload.IsPending());
    StepFrames();
    EXPECT_TRUE(unload.HasSucceeded());
    EXPECT_TRUE(Scenes::FindByName("Base") && !Scenes::FindByName("Gate"));

    // LoadNow replaces the open scenes, and the operation of the scene it closes goes too, without
    // a release.
    Catalogue::LoadScene("Yard");
    StepFrames();
    SceneLoader::LoadNow("Yard");
    EXPECT_EQ(Catalogue::LiveOperationCount(), 0);
}

TEST_F(CatalogueTest, ALabelBringsEachOfItsAssetsOfTheWantedTypeOnce) {
    // Cream is named first and found again in the Food folder, which then adds Tuna; the stall and
    // the scene are no flavours and drop out.
    const auto menu = Catalogue::LoadLabel<Flavour>("Menu");
    StepFrames();
    for (const Ref<Flavour>& flavour : menu.Results()) notes.push_back(flavour->Name());
    EXPECT_THAT(notes, ElementsAre("Cream", "Tuna"));
}

TEST_F(CatalogueTest, ReferencesAreNotLoadedWithTheirHolderButAreCheckedWithEverything) {
    EXPECT_THAT(Content::LoadEverything(), ElementsAre());
    EXPECT_EQ(Spawn("Vendor: {flavour: Usual}").GetComponent<Vendor>()->flavour.Load()->Name(), "Tuna");
    // The key leads to the index itself, which exists but is no Flavour; loading the template
    // doesn't notice, as it leaves the reference alone.
    WriteContent("WrongType.yaml", "name: Stall\nVendor: {flavour: Catalogue}");
    WriteContent("Unknown.yaml", "name: Stall\nVendor: {flavour: Liver}");
    EXPECT_NO_THROW(Content::LoadTemplate("WrongType"));

    Reboot();
    EXPECT_THAT(Content::LoadEverything(), ElementsAre(HasSubstr("Unknown.yaml:2"), HasSubstr("WrongType.yaml:2")));

    for (const char* mistake : {"aliases: {Usual: Liver}", "labels: {Menu: [Foo]}"}) {
        WriteContent("Catalogue.yaml", std::string("type: CatalogueIndex\n") + mistake);
        Reboot();
        // Other messages come as well, since either index leaves the stall without a usable
        // "Usual" and the two wrong stalls are still there.
        EXPECT_THAT(Content::LoadEverything(), testing::Contains(HasSubstr("Catalogue.yaml:2"))) << mistake;
    }
}

}
