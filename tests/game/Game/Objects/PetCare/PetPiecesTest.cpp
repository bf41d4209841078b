/*
 * Checks pet care on two footings: plain tests call static functions for dirt piles, animation
 * triggers and kitten names, while the fixture's tests run mounted game content with a live
 * PetCareSystem. Those tests spawn templates, send a kinematic body through them or raise pet care
 * events, step time, and then read the state of the pieces or of the system. Bags, cage and bowl
 * are driven only through collisions and events, so the tests also cover the wiring inside the
 * templates.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Time/Time.h"
#include "engine/Localization/Localization.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Entity.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Game/Objects/PetCare/PetCareLevelPieces.h"
#include "game/Game/Objects/PetCare/PetRoom.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/PetCare/NameThePetPanel.h"
#include "game/UI/PetCare/PetAvatar.h"
#include "tests/Support/EngineTest.h"

#include <numbers>

namespace Ostrand::PetCare {

using namespace Engine;

namespace {

TEST(PetDirtTest, PilesShowOneStepBehindTheDirt) {
    struct Case {
        size_t piles;
        float dirtiness;
        std::vector<bool> shown;
    };
    // Three or four piles keep their last one hidden even at full dirt, but five piles at full
    // dirt all show. Between those, 0.5 of three piles shows one and 0.55 of five shows two.
    for (const Case& c : {Case{3, 0.5f, {true, false, false}}, Case{3, 1, {true, true, false}},
                          Case{4, 1, {true, true, true, false}}, Case{5, 1, {true, true, true, true, true}},
                          Case{5, 0.55f, {true, true, false, false, false}}, Case{3, 0, {false, false, false}}}) {
        EXPECT_EQ(PetCareSystem::DirtPilesShown(c.dirtiness, c.piles), c.shown) << c.piles << " at " << c.dirtiness;
    }
}

TEST(PetAnimationTest, EachStateHasItsTriggerAndTheScreensShareTheGladOnes) {
    EXPECT_EQ(RoomPetParent::GetKittyStateAnimTrigger(EPetState::Soso), "SoSo");
    EXPECT_EQ(RoomPetParent::GetKittyStateAnimTrigger(EPetState::Petting), "Pet");
    EXPECT_EQ(RoomPetParent::GetKittyStateAnimTrigger(EPetState::Playing), "Play");
    // A value without a trigger must throw rather than hand the animator an empty name.
    EXPECT_THROW(RoomPetParent::GetKittyStateAnimTrigger(static_cast<EPetState>(12)), std::out_of_range);
    EXPECT_EQ(PetAvatar::TriggerOf(EPetState::VerySad), "Sad");
    EXPECT_EQ(PetAvatar::TriggerOf(EPetState::VeryHappy), "Happy");
    // The avatar on the screens has no trigger for brushing and says so with an empty optional,
    // where the room's lookup throws.
    EXPECT_EQ(PetAvatar::TriggerOf(EPetState::Brush), std::nullopt);
}

TEST(PetNameGeneratorTest, NamesComeFromTheGamesLanguageOrElseEnglish) {
    EXPECT_EQ(PetNameGenerator::Names(PetNameGenerator::LanguageKeyOf("pt")).size(), 11u);
    EXPECT_EQ(PetNameGenerator::LanguageKeyOf("pt-BR"), "Portuguese");
    // A language without a list of its own falls back to English, so Names gets a key that it
    // knows.
    EXPECT_EQ(PetNameGenerator::LanguageKeyOf("it"), "English");
    EXPECT_EQ(PetNameGenerator::Names("English").size(), 37u);
    for (const std::string_view key : {"Spanish", "German", "Turkish", "French", "Russian"})
        EXPECT_GE(PetNameGenerator::Names(key).size(), 10u) << key;
}

class PetPiecesTest : public EngineTest {
protected:
    // The order counts: the data folder is open before the save module is activated, and
    // customization is bound before the pet care system starts. That system is started by hand
    // here, after it is bound.
    PetPiecesTest() {
        MountGameContent();
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        Velmor::Systems::SystemProvider::Bind(std::make_unique<Customization::CustomizationSystem>(
            Content::Load<Customization::CustomizationSystemConfig>("Configs/PetCare/Customization")));
        system = Velmor::Systems::SystemProvider::Bind(
            std::make_unique<PetCareSystem>(Content::Load<PetCareSystemConfig>("Configs/PetCare/System")));
        system->StartIt();
    }

    /// Walks a body of that tag through `place` and back out.
    void PassThrough(std::string_view tag, std::string_view layer, Vec3 place) {
        // The doubled braces are fmt's escapes for single ones. The body is kinematic, so only the
        // positions set below move it.
        Entity& walker = Spawn(fmt::format(
            "{{tag: {}, layer: {}, at: [50, 0, 50], RigidBody: {{isKinematic: true}}, SphereCollider: {{}}}}", tag,
            layer));
        // It goes in and out twice, so a piece that reacts on every entry gives a count of two
        // instead of one. Each stop lasts 0.1 s to let physics steps notice the overlap.
        for (const Vec3& at : {place, Vec3(50), place, Vec3(50)}) {
            walker.GetTransform().SetPosition(at);
            StepSeconds(0.1);
        }
        walker.Destroy();
    }

    Ref<PetCareSystem> system;
};

TEST_F(PetPiecesTest, AFoodBagGivesOneBagToTheCatAlone) {
    Entity& bag = Instantiate(Content::LoadTemplate("Pets/Level/FoodBag"));
    // The Ref turns false once the entity is gone; the plain reference could not be asked after
    // that.
    const Ref<Entity> eaten = bag;
    StepFrames();
    EXPECT_TRUE(bag.FindBelow("Hint")->IsActive()) << "the first bag ever shows its hint";
    EXPECT_TRUE(system->IsKittyFoodEverShownInAnyLevel());

    // The guard goes first, while the bag is still there to be taken, so a count of 0 shows that
    // his tag or layer was refused.
    PassThrough("Police", "Guard", Vec3(0));
    EXPECT_EQ(system->CurrentFoodBagCount(), 0);
    PassThrough("Cat", "Cat", Vec3(0));
    EXPECT_EQ(system->CurrentFoodBagCount(), 1) << "two visits, one bag";
    StepSeconds(1.1);
    EXPECT_FALSE(eaten);

    const Entity& next = Instantiate(Content::LoadTemplate("Pets/Level/FoodBag"));
    // The hint depends on the flag in the system, which the first bag set, and not on the bag
    // itself.
    StepFrames();
    EXPECT_FALSE(next.FindBelow("Hint")->IsActive()) << "later bags do not";
}

TEST_F(PetPiecesTest, TheCageOpensOnceAndFreesTheKittenToFollowTheCat) {
    Spawn("{name: Stand, VisionTarget: {}}");
    Entity& rescue = Instantiate(Content::LoadTemplate("Pets/Level/RescueKitten"));
    StepFrames();
    EXPECT_FALSE(rescue.FindBelow("Part")->IsActive()) << "not the rescue level";
    // The part stays off outside the rescue level, so the test switches it on by hand to reach the
    // cage and the kitten below it.
    rescue.FindBelow("Part")->SetActive(true);
    StepFrames();

    const Ref<PetCage> cage = rescue.FindBelow("Cage")->GetComponent<PetCage>();
    int unlocks = 0;
    cage->Event_OnKittyCageUnlock.Subscribe(this, [&] { ++unlocks; });
    const Ref<Pet> kitten = rescue.FindBelow("FreedKitten")->GetComponent<Pet>();
    EXPECT_EQ(kitten->CurrentState(), PetState::Trapped);

    PassThrough("Cat", "Cat", Vec3(0, 0, 0));
    EXPECT_EQ(unlocks, 1);
    // The walk takes 0.4 s in all and the kitten is still JustFreed at its end; the 0.8 s that
    // follow must be enough to bring it to Normal.
    EXPECT_EQ(kitten->CurrentState(), PetState::JustFreed);
    StepSeconds(0.8);
    EXPECT_EQ(kitten->CurrentState(), PetState::Normal);
}

TEST_F(PetPiecesTest, AFreedKittenWalksAroundAWallToTheCat) {
    // A wall between the kitten and the cat, with a way round at its end.
    Spawn("{layer: Wall, at: [0, 0.5, 2], BoxCollider: {size: [6, 1, 0.4]}}");
    // A bare entity is enough here, because the kitten is given only a transform to follow.
    Entity& cat = Spawn("{name: Cat, at: [0, 0, 4]}");
    Entity& kitten = Spawn("{at: [0, 0, 0], Pet: {speed: 3, stoppingDistance: 0.6, obstacles: [Wall]}}");
    StepFrames();
    Pet& pet = *kitten.GetComponent<Pet>();
    pet.FreeKittyNow(cat.GetTransform());
    StepSeconds(1);
    ASSERT_FALSE(pet.Path().empty());
    // The wall covers x from -3 to 3 and z from 1.8 to 2.2. The forbidden box is wider by 0.2 at
    // the ends and 0.25 at the faces, so a path that merely grazes the wall fails too.
    for (const Vec3& point : pet.Path())
        EXPECT_FALSE(std::abs(point.x) < 3.2f && std::abs(point.z - 2) < 0.45f) << "through the wall at " << point.x;
    StepSeconds(8);
    EXPECT_LT(glm::distance(kitten.GetTransform().Position(), cat.GetTransform().Position()), 1.1f);
}

TEST_F(PetPiecesTest, AnUntouchedLaserDotSwaysAThirdOfAUnitEachWayWithAPeriodOfPi) {
    Entity& toy = Spawn(R"(
        {at: [0, 0, -1], active: false, LaserPointer: {pointer: Pointer, target: Dot, minXPosition: -1, maxXPosition: 1},
         children: [{name: Pointer, at: [0.5, 1, -1]}, {name: Dot}]}
    )");
    toy.SetActive(true);
    const Transform& dot = toy.FindBelow("Dot")->GetTransform();
    float least = 0, most = 0;
    // At sixty frames a second this is 4 s, longer than one period of about 3.14 s, so both ends
    // of the sway are reached.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        StepFrames();
        least = std::min(least, dot.Position().x);
        most = std::max(most, dot.Position().x);
        const auto t = static_cast<float>(Time::Now());
        // The sway follows the game clock itself, not the time since activation. At its fastest
        // the dot moves 0.3 * 2 / 60 = 0.01 in a frame, so the tolerance forgives a lag of one
        // frame.
        EXPECT_NEAR(dot.Position().x, 0.3f * std::sin(2 * t), 0.02f);
    }
    EXPECT_NEAR(least, -0.3f, 0.01f);
    EXPECT_NEAR(most, 0.3f, 0.01f);
}

}

}

namespace Ostrand::PetCare {

namespace {

TEST_F(PetPiecesTest, AMealsKibbleFallsIntoTheBowlAndIsEatenWithIt) {
    Entity& bowl = Instantiate(Content::LoadTemplate("Pets/Room"));
    bowl.FindBelow("Room")->SetActive(true);
    StepFrames();
    const Ref<PetFoodBowl> pour = bowl.FindBelow("Bowl")->GetComponent<PetFoodBowl>();
    const Vec3 middle = bowl.FindBelow("Bowl")->GetTransform().Position();

    PetCareEvents::OnFeedingStart(FeedingData(6, false, 0.5f, 0.8f));
    StepSeconds(3);
    // The expected count comes from the same feeding data as the event, so the two sets of
    // arguments must stay equal.
    EXPECT_EQ(pour->PelletCount(), PetFoodBowl::PelletsFor(FeedingData(6, false, 0.5f, 0.8f)));
    int inside = 0;
    // The bowl may have children that are not kibble; a rigid body is what marks a pellet here.
    for (const Ref<Entity>& pellet : pour->GetEntity().Children())
        if (pellet->GetComponent<RigidBody>()) {
            const Vec3 offset = pellet->GetTransform().Position() - middle;
            // Adds one when the pellet lies within 0.2 of the middle sideways and less than 0.3
            // above it. One that bounced out or fell through the bottom is missing from the sum.
            inside += std::abs(offset.x) < 0.2f && std::abs(offset.z) < 0.2f && offset.y > 0 && offset.y < 0.3f;
        }
    EXPECT_EQ(inside, pour->PelletCount()) << "every piece rests in the bowl";

    PetCareEvents::OnFeedingEnd();
    EXPECT_EQ(pour->PelletCount(), 0);
}

}

}
