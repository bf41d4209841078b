#include "engine/Render/Cameras/Camera.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphics/Atlas.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "tests/engine/Ui/CanvasTest.h"

#include <atomic>
#include <chrono>
#include <ranges>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Engine {

class UiGraphics : public CanvasTest {
protected:
    static float PaintedArea() {
        const Overlay overlay = Painted();
        const auto corner = [&](size_t i) { return Vec3(overlay.Vertices()[overlay.Indices()[i]].position, 0); };
        float area = 0;
        for (size_t i = 0; i < overlay.Indices().size(); i += 3)
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }
};

TEST_F(UiGraphics, ASpriteIsRasterisedAtTheSizeAskedForInItsPaint) {
    WriteContent("Half.svg", R"(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="currentColor"/></svg>)");
    const Picture picture = Content::Load<Sprite>("Half").Rasterize({300, 40}, {0, 1, 0});
    ASSERT_EQ(picture.width, 300);
    ASSERT_EQ(picture.height, 40);
    EXPECT_EQ(picture.At(149, 39), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(picture.At(151, 0).a, 0);
}

TEST_F(UiGraphics, AnSvgThatWouldNotBeDrawnWholeIsRefused) {
    const std::string_view files[] = {
        R"(<svg viewBox="0 0 1 1"><use href="#a"/></svg>)",
        R"(<svg viewBox="0 0 1 1"><text>a</text></svg>)",
        R"(<svg viewBox="0 0 1 1"><g clip-path="a"/></svg>)",
        R"(<svg viewBox="0 0 1 1" data-slice="1 2"></svg>)",
        R"(<svg width="1"></svg>)",
        "",
    };
    for (size_t i = 0; i < std::size(files); ++i) {
        WriteContent(fmt::format("Bad{}.svg", i), files[i]);
        EXPECT_THROW(Content::Load<Sprite>(fmt::format("Bad{}", i)), DataError) << files[i];
    }
}

TEST_F(UiGraphics, AFilledImageCoversItsShare) {
    Show("[{name: Clock, UiRect: {size: 100}, Image: {fill: Radial}}]");
    for (const float share : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
        Get<Image>("Clock").SetFillAmount(share);
        EXPECT_NEAR(PaintedArea(), share * 10000, 1);
    }
    Get<Image>("Clock").SetFillAmount(0.25f);
    const Overlay overlay = Painted();
    for (const OverlayVertex& vertex : overlay.Vertices())
        EXPECT_TRUE((Rect{539, 959, 52, 52}).Contains(vertex.position));
}

TEST_F(UiGraphics, AWholeScreenTakesAFewDrawsAndAHiddenOneNone) {
    Screen::SetShape({540, 960});
    Show("[{name: Group, CanvasGroup: {}, children: [{template: Ui/Samples/Hud}, {template: Ui/Samples/WinCard}]}]");
    StepSeconds(1);
    // Quads shown texel for texel and the others take turns where they overlap, but the textures and clips change only
    // a few times.
    const Overlay overlay = Painted();
    const std::span<const Overlay::Batch> batches = overlay.Batches();
    const auto isNewRun = [&](size_t i) {
        return i == 0 || batches[i].texture != batches[i - 1].texture || batches[i].clip != batches[i - 1].clip;
    };
    const auto runs = std::ranges::count_if(std::views::iota(size_t{0}, batches.size()), isNewRun);
    EXPECT_THAT(runs, testing::AllOf(testing::Gt(0), testing::Le(4)));

    Get<CanvasGroup>("Group").SetAlpha(0);
    EXPECT_TRUE(Painted().Vertices().empty());
}

TEST_F(UiGraphics, ASpriteIsDrawnOnlyWhereItIsNotClear) {
    // Each is shown at 10 pixels to its unit. What shows keeps a clear pixel round it, which filtering reaches.
    const struct {
        std::string_view what;
        std::string_view svg;
        Vec2 size;
        Vec2 painted;
    } cases[] = {
        {"a clear border",
         R"(<svg viewBox="0 0 10 10"><rect x="3" y="2" width="4" height="6"/></svg>)",
         {100, 100},
         {42, 62}},
        {"sliced, with its upper half clear",
         R"(<svg viewBox="0 0 10 10" data-slice="4 0 4 0"><rect y="5" width="10" height="5"/></svg>)",
         {300, 100},
         {300, 51}},
        {"all clear", R"(<svg viewBox="0 0 10 10"></svg>)", {100, 100}, {0, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        WriteContent(fmt::format("Shape{}.svg", i), cases[i].svg);
        Show(fmt::format("[{{UiRect: {{size: [{}, {}]}}, Image: {{sprite: Shape{}}}}}]", cases[i].size.x,
                         cases[i].size.y, i));
        const Overlay overlay = Painted();
        Vec2 min(std::numeric_limits<float>::max()), max(-min);
        for (const OverlayVertex& vertex : overlay.Vertices()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        EXPECT_EQ(overlay.Vertices().empty() ? Vec2(0) : max - min, cases[i].painted) << cases[i].what;
        EXPECT_NEAR(PaintedArea(), cases[i].painted.x * cases[i].painted.y, 1) << cases[i].what;
        // Unsliced, it shows a texel to a pixel: every corner is as far across the texture as across the screen.
        for (const Overlay::Batch& batch : i == 0 ? overlay.Batches() : std::span<const Overlay::Batch>()) {
            const Vec2 page = batch.texture->Size();
            const OverlayVertex& first = overlay.Vertices()[overlay.Indices()[batch.firstIndex]];
            for (uint32_t index : overlay.Indices().subspan(batch.firstIndex, batch.indexCount)) {
                const OverlayVertex& corner = overlay.Vertices()[index];
                const Vec2 texels = (corner.uv - first.uv) * page;
                EXPECT_LT(glm::distance(texels, Vec2(1, -1) * (corner.position - first.position)), 0.01f)
                    << cases[i].what;
            }
        }
        canvas->Destroy();
    }
}

TEST_F(UiGraphics, ASlicedSpriteAtRestIsSampledAtTheNearestTexelAlsoWhereItStretches) {
    // A card with four borders, and a capsule with only left and right ones, each stretched far past its own size.
    Show("[{UiRect: {size: [600, 500]}, Image: {sprite: Ui/Shapes/Card}},"
         " {UiRect: {size: [700, 100]}, Image: {sprite: Ui/Shapes/Capsule}}]");
    const Overlay overlay = Painted();
    size_t textured = 0;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (!batch.texture) continue;
        ++textured;
        EXPECT_TRUE(batch.isTexelForPixel);
    }
    EXPECT_GT(textured, 0u);
}

TEST_F(UiGraphics, TheAtlasLetsGoOfSizesThatAreNoLongerShown) {
    Show("[{name: Icon, UiRect: {size: 600}, Image: {sprite: Ui/Shapes/Disc}}]");
    const Ref<const Texture> firstPage = Painted().Batches()[0].texture;
    Named("Icon").GetTransform().SetLocalScale(Vec3(1.1f));
    EXPECT_EQ(Painted().Batches()[0].texture, firstPage);

    for (int size = 601; size < 607; ++size) {
        Get<UiRect>("Icon").SetSizeDelta(Vec2(size));
        EXPECT_TRUE(Painted().Batches()[0].texture);
    }
    EXPECT_FALSE(firstPage);
}

TEST_F(UiGraphics, TheAtlasHoldsNoMorePagesThanAFrameShows) {
    // Discs of 300 and more: three fill a row of a page, and leave no room under them for another.
    const auto discs = [](int first, int count) {
        std::string list;
        for (int size = first; size < first + count; ++size)
            list += fmt::format("{{UiRect: {{size: {}}}, Image: {{sprite: Ui/Shapes/Disc}}}},", size);
        return "[" + list + "]";
    };
    const auto pagesOf = [](const Overlay& overlay) {
        std::set<const Texture*> pages;
        for (const Overlay::Batch& batch : overlay.Batches()) pages.insert(batch.texture.Get());
        return pages;
    };
    Show(discs(300, 3));
    const Ref<const Texture> page = Painted().Batches()[0].texture;
    canvas->Destroy();

    // In place of it, two larger ones are drawn whole, from the same page, emptied for them.
    Show(discs(310, 2));
    const Overlay alone = Painted();
    EXPECT_EQ(alone.Indices().size(), 2 * Overlay::QuadIndices.size());
    EXPECT_EQ(pagesOf(alone), std::set<const Texture*>{page.Get()});

    // Beside the first three again, they take two pages.
    Show(discs(300, 3));
    const Overlay both = Painted();
    EXPECT_EQ(both.Indices().size(), 5 * Overlay::QuadIndices.size());
    EXPECT_EQ(pagesOf(both).size(), 2u);
    EXPECT_TRUE(pagesOf(both).contains(page.Get()));
}

TEST(Atlas, PartsOfMixedSizesShareAPageWithAClearPixelBetweenThem) {
    // Glyphs and icons of a screen: two thirds of a page's area in all, none higher than 120.
    Atlas atlas;
    std::vector<AtlasPart> parts;
    uint32_t seed = 1;
    const auto next = [&](int below) { return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 16) % below; };
    const auto add = [&](int width, int height) {
        const Atlas::Key key{&parts, {static_cast<int>(parts.size())}};
        EXPECT_FALSE(atlas.Get(key, [=] { return Stamp{Picture(width, height, {255, 255, 255, 255})}; }).texture);
        atlas.Rasterize();
        parts.push_back(atlas.Get(key, {}));
        return width * height;
    };
    int area = add(6, 6);
    const glm::ivec2 page = parts[0].texture->Size();
    while (area < page.x * page.y * 2 / 3) area += add(6 + next(115), 6 + next(115));

    for (size_t i = 0; i < parts.size(); ++i) {
        ASSERT_EQ(parts[i].texture, parts[0].texture) << "part " << i << " of " << parts.size();
        const Rect kept = Rect::FromMinMax(parts[i].shown.Min() - 1.0f, parts[i].shown.Max() + 1.0f);
        EXPECT_TRUE(Rect::FromMinMax({}, Vec2(parts[i].texture->Size())).Intersection(kept) == kept);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(kept.Overlaps(parts[j].shown)) << i << " on " << j;
    }
}

TEST(Atlas, AScreenThatOpensOverAnotherTakesTheRoomOfThePartsThatItHides) {
    // The screen before: 300 squares, over half of a page; the one that opens keeps the first 100 of them (its bar) and
    // adds 250 parts of mixed sizes, which the page could not hold beside all of the first. Those that it hides go at
    // once where the frame before did not show them either, and else once the frame has asked for all of its own.
    // The new parts are rasterised as they are placed, or ahead of that, while the cameras draw.
    for (const auto [isShownInTheFrameBefore, isStartedAhead] :
         {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(isShownInTheFrameBefore ? "shown in the frame before" : "hidden since the frame before");
        SCOPED_TRACE(isStartedAhead ? "started ahead" : "rasterised as placed");
        Atlas atlas;
        std::atomic<int> rasterised = 0;
        const auto get = [&](int key, glm::ivec2 size) {
            return atlas.Get({&atlas, {key}}, [&rasterised, size] {
                ++rasterised;
                return Stamp{Picture(size.x, size.y, {255, 255, 255, 255})};
            });
        };
        for (int i = 0; i < 300; ++i) get(i, {30, 30});
        atlas.Rasterize();
        std::vector<AtlasPart> kept;
        for (int i = 0; i < 100; ++i) kept.push_back(get(i, {30, 30}));
        const Texture* page = kept[0].texture;
        atlas.NextFrame();
        if (!isShownInTheFrameBefore) atlas.NextFrame();

        rasterised = 0;
        std::vector<AtlasPart> shown;
        const auto paint = [&] {
            shown.clear();
            for (int i = 0; i < 100; ++i) shown.push_back(get(i, {30, 30}));
            uint32_t seed = 1;
            const auto next = [&](int below) {
                return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 16) % below;
            };
            for (int i = 0; i < 250; ++i) shown.push_back(get(1000 + i, {20 + next(21), 20 + next(21)}));
        };
        // As the canvases are painted: again once the new parts are in, and once more where some found no room.
        paint();
        if (isStartedAhead) {
            atlas.StartRasterizing();
            EXPECT_THROW(get(0, {30, 30}), std::logic_error) << "asked for while it rasterises";
        }
        int crowded = 0;
        while (atlas.IsWaiting()) {
            atlas.Rasterize();
            if (atlas.IsCrowded()) {
                ++crowded;
                atlas.MakeRoom();
            }
            paint();
        }
        EXPECT_EQ(crowded, isShownInTheFrameBefore ? 1 : 0);
        // Each once: one that found no room keeps its picture until there is.
        EXPECT_EQ(rasterised, 250);

        for (size_t i = 0; i < shown.size(); ++i) {
            if (i < kept.size()) EXPECT_EQ(shown[i].shown, kept[i].shown) << "part " << i;
            ASSERT_EQ(shown[i].texture, page) << "part " << i;
            const Rect withEdge = Rect::FromMinMax(shown[i].shown.Min() - 1.0f, shown[i].shown.Max() + 1.0f);
            EXPECT_TRUE(Rect::FromMinMax({}, Vec2(page->Size())).Intersection(withEdge) == withEdge);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(withEdge.Overlaps(shown[j].shown)) << i << " on " << j;
        }
    }
}

TEST(Atlas, APartPreparedAheadIsRasterisedOnceAndTheFrameThatAsksForItOnlyPlacesIt) {
    if (Jobs::Threads() == 1) GTEST_SKIP() << "no workers to prepare it on";
    Atlas atlas;
    std::atomic<int> rasterised = 0;
    const auto rasterize = [&] {
        ++rasterised;
        return Stamp{Picture(10, 10, {255, 255, 255, 255})};
    };
    const Atlas::Key key{&atlas, {1}};
    // Each frame asks for it ahead until it is prepared; what the workers did not take up by the frame's end is let go.
    for (int frame = 0;; ++frame) {
        ASSERT_LT(frame, 2000) << "never prepared";
        atlas.NextFrame();
        atlas.SetPreparing(true);
        EXPECT_FALSE(atlas.Get(key, rasterize).texture);
        const bool isNew = atlas.HasNewToPrepare();
        atlas.SetPreparing(false);
        EXPECT_FALSE(atlas.IsWaiting()) << "a part asked for ahead does not hold up the frame";
        if (!isNew) break;
        atlas.StartPreparing();
        EXPECT_THROW(atlas.SetPreparing(true), std::logic_error) << "asked for while it prepares";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        atlas.SettlePrepared();
    }
    EXPECT_EQ(rasterised, 1);

    atlas.NextFrame();
    EXPECT_FALSE(atlas.Get(key, rasterize).texture);
    ASSERT_TRUE(atlas.IsWaiting());
    atlas.Rasterize();
    const AtlasPart placed = atlas.Get(key, rasterize);
    EXPECT_TRUE(placed.texture);
    EXPECT_EQ(placed.shown.Size(), Vec2(10, 10));
    EXPECT_EQ(rasterised, 1);
    // Held, it is answered as it is to a screen that prepares.
    atlas.SetPreparing(true);
    EXPECT_EQ(atlas.Get(key, rasterize).shown, placed.shown);
    EXPECT_FALSE(atlas.HasNewToPrepare());
    atlas.SetPreparing(false);
}

TEST_F(UiGraphics, ABillboardFacesTheCameraAtItsPlaceInTheWorld) {
    const Entity& eye = Spawn("{tag: MainCamera, at: [0, 10, -6], rotation: [60, 0, 0], Camera: {}}");
    Entity& hint =
        Spawn("{at: [1, 0, 1], rotation: 90, scale: 0.01, Canvas: {mode: Billboard}, UiRect: {size: 100}, Image: {}}");
    const Rect shown = hint.GetComponent<UiRect>()->ScreenRect();
    const Vec2 expected(eye.GetComponent<Camera>()->WorldToScreen({1, 0, 1}));
    EXPECT_LT(glm::distance(shown.Center(), expected), 0.1f);
    EXPECT_NEAR(shown.width, shown.height, 0.1f);
    EXPECT_NEAR(PaintedArea(), shown.width * shown.height, 5);

    hint.GetTransform().SetPosition({0, 20, -12});
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(UiGraphics, ParticlesFlyToTheirAttractorAndReportOnce) {
    Show(R"([{name: Purse, UiRect: {anchor: TopRight, margin: 100}},
             {name: Coins, UiParticles: {attractor: Purse, particles: {duration: 0.1, bursts: [{count: 1}], size: 10}}}])");
    int finishes = 0;
    Get<UiParticles>("Coins").OnLastParticleFinished.Subscribe(this, [&] { ++finishes; });
    Get<UiParticles>("Coins").Play();
    StepFrames(59);
    EXPECT_LT(glm::distance(Painted().Vertices()[0].position, Vec2(980, 1820)), 120);
    StepSeconds(1);
    EXPECT_EQ(finishes, 1);
}

}
