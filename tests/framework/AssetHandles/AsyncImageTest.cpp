#include "framework/AssetHandles/AsyncImage.h"

#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Velmor::AssetHandles {

using namespace Engine;

namespace {

using AsyncImageTest = EngineTest;

// An image with no picture draws its plain colour, a blank square: while its sprite loads, when none is given and when
// the sprite is missing, it draws nothing at all. One that content gave a picture of its own keeps it.
TEST_F(AsyncImageTest, TheImageDrawsOnlyOnceItHasAPicture) {
    MountGameContent();
    struct Case {
        std::string_view image;
        std::string_view sprite;
        bool isDrawn;
    };
    for (const Case& each : {Case{"{}", "", false}, Case{"{}", "Icons/Coin", true}, Case{"{}", "Icons/Nothing", false},
                             Case{"{sprite: Icons/Coin}", "", true}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.image, each.sprite));
        Entity& entity = Spawn(fmt::format("{{Image: {}, AsyncImage: {{}}}}", each.image));
        const Ref<Image> image = entity.GetComponent<Image>();
        AsyncImage& async = *entity.GetComponent<AsyncImage>();
        EXPECT_EQ(image->IsEnabled(), each.sprite.empty() && each.isDrawn);
        async.LoadImageAsync(AssetReference(std::string(each.sprite)));
        EXPECT_EQ(image->IsEnabled(), each.sprite.empty() && each.isDrawn) << "while it loads";
        StepFrames(10);
        EXPECT_EQ(image->IsEnabled(), each.isDrawn);
        TakeErrors();

        async.UnloadImage(true);
        EXPECT_FALSE(image->IsEnabled()) << "unloaded";
        entity.Destroy();
    }
}

}

}
