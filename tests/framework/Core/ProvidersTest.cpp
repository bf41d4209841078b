/*
 * Checks who answers when code asks for a shared instance. The singleton case loads scenes one
 * after another and watches which Lighthouse holds the place, and which entities outlive their
 * scene. The provider case reads a level number through LevelIndexProvider before, during and
 * after a registration.
 */
#include "engine/Content/SceneLoader.h"
#include "framework/Core/Providers/LevelIndexProvider.h"
#include "framework/Core/Providers/SingletonBehaviour.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Core {

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Lighthouse : SingletonBehaviour<Lighthouse> {};
ENGINE_TYPE(Lighthouse, SingletonBehaviour<Lighthouse>);

struct FifthLevel : Singleton<FifthLevel>, ILevelIndexProvider {
    int SelectedLevelIndex() const override { return 4; }
};

using ProvidersTest = EngineTest;

TEST_F(ProvidersTest, TheFirstSingletonWinsForAsLongAsItLives) {
    WriteContent("Bay.scene.yaml", "entities: [{name: Local, Lighthouse: {keepAcrossScenes: false}}]");
    WriteContent("Cape.scene.yaml", R"(
        entities:
          - {name: First, Lighthouse: {}}
          - {name: Second, Lighthouse: {}}
          - {name: Rock, PersistentSceneObject: {}})");
    WriteContent("Sea.scene.yaml", "entities: []");

    SceneLoader::LoadNow("Bay");
    EXPECT_EQ(Lighthouse::Instance()->Name(), "Local");
    // Local leaves with Bay because it is not kept across scenes, which frees the place for First.
    // Second comes too late: it is reported and is gone once the frame has run.
    SceneLoader::LoadNow("Cape");
    StepFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Singleton Object 'Second' already present as 'First'"));
    EXPECT_FALSE(Scenes::FindByName("Second"));

    Lighthouse::Instance()->SetEnabled(false);
    Lighthouse::Instance()->SetEnabled(true);
    SceneLoader::LoadNow("Sea");
    EXPECT_EQ(Lighthouse::Instance()->Name(), "First");
    EXPECT_TRUE(Scenes::FindByName("Rock"));
}

TEST_F(ProvidersTest, AProviderGivesItsDefaultUnlessSomethingIsRegistered) {
    const auto levelNumber = [] {
        return LevelIndexProvider::Instance().ProvidedValue()->GetSelectedLevelIndexPlusOne();
    };
    FifthLevel first;
    FifthLevel second;
    EXPECT_EQ(FifthLevel::Instance(), &first);
    EXPECT_EQ(levelNumber(), 1);

    LevelIndexProvider::Instance().RegisterProvider(first);
    // second was not registered, so removing it must leave first in place: index 4 still gives
    // level number 5. Without a registration the number is 1.
    LevelIndexProvider::Instance().DeregisterProvider(second);
    EXPECT_EQ(levelNumber(), 5);
    LevelIndexProvider::Instance().DeregisterProvider(first);
    EXPECT_EQ(levelNumber(), 1);
}

}

}
