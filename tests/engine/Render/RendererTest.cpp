/*
 * Draws small scenes into a 64 by 64 window and checks the pixels that come out. The fixture sets
 * up a camera under which one world unit takes 32 pixels, tests add squares, lights, films and
 * overlay quads, and each picture taken renders the scene as it then stands, so a test can change
 * something and look again. Where pixels cannot tell how a picture was made, probes record draw
 * calls, target sizes, index counts and mesh builds.
 */
#include "engine/Render/Renderer.h"

#include "engine/App/Window.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Render/Drawables/SoftShapes.h"
#include "engine/Render/Lighting.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Shapes/Model.h"
#include "tests/Support/EngineTest.h"

#include <GLES3/gl31.h>

#include <atomic>
#include <functional>
#include <stdexcept>

namespace Engine {

// Stands in the namespace of Pixel, outside the unnamed one, so that the test library finds it by
// the argument's type and prints a failed pixel as hex. Alpha is left out, as the matcher below
// does not compare it either.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Black{0, 0, 0};

/// Tells whether the cameras that see it drew it, and how large the target they drew into was. With a mesh, it is
/// something to see.
struct DrawProbe final : Drawable {
    static void Describe(TypeBuilder<DrawProbe>&) {}

    void Draw(DrawList& list) const override {
        // Counted before the mesh is looked at, so a probe without one still tells that a camera
        // listed it.
        ++draws;
        // Reads the viewport in force while the camera lists what it sees, so the size is that of
        // the target as it stood at this moment.
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        if (mesh) list.Add(*mesh, material, GetTransform().WorldMatrix());
    }
    glm::ivec2 TargetSize() const { return {viewport[2], viewport[3]}; }

    Ref<Mesh> mesh;
    Material material;
    // Mutable because Draw is const, yet has to leave its record behind.
    mutable int draws = 0;
    mutable std::array<GLint, 4> viewport{};
};

ENGINE_TYPE(DrawProbe, Drawable);

/// Tells how many indices of its mesh a camera that sees it draws.
struct MeshProbe final : Drawable {
    static void Describe(TypeBuilder<MeshProbe>&) {}

    void Draw(DrawList& list) const override {
        // The mesh is dereferenced unchecked: it has to be set before a camera sees the probe.
        list.Add(*mesh, material, GetTransform().WorldMatrix());
        // The item just added is the last of the list, and its count belongs to whichever detail
        // of the mesh the list chose.
        drawnIndices = list.Items().back().indexCount;
    }

    Ref<Mesh> mesh;
    Material material;
    mutable uint32_t drawnIndices = 0;
};

ENGINE_TYPE(MeshProbe, Drawable);

/// A square that counts how often it is built, on whichever thread; or, failing, one that cannot be.
struct BuiltSquare final : Mesh {
    static void Describe(TypeBuilder<BuiltSquare>&) {}

    MeshData Build() const override {
        // Counted before the failure below, so that failed attempts count as builds too.
        ++builds;
        if (isFailing) throw std::runtime_error("no square");
        return SoftShapes::Square();
    }

    // Atomic because Build may run on another thread than the one that reads the count.
    mutable std::atomic<int> builds = 0;
    bool isFailing = false;
};

ENGINE_TYPE(BuiltSquare, Mesh);

// Allows each channel to be off by 3 of 255, for rounding in blending and filtering. Blending half
// of red over black, say, may give 127 or 128 and both pass.
MATCHER_P(Shows, color, "shows " + color.ToHex()) {
    const Pixel wanted = Pixel::From(color);
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3;
}

/// A camera looks along z at a screen that spans -1 to 1 where z is 0.
class RendererTest : public EngineTest {
protected:
    // With a field of view of 90 degrees, a camera one unit away sees one unit up and down from
    // the middle, as the tangent of 45 degrees is 1. On 64 pixels that makes 32 a unit, which Seen
    // counts on.
    RendererTest() {
        Screen::SetShape({64, 64});
        square.SetData(SoftShapes::Square());
        camera.lens.fieldOfView = 90;
        camera.GetTransform().SetPosition({0, 0, -1});
    }
    // The body runs before the members are destroyed, so the loop shuts down while the window, the
    // mesh and the camera reference are still there.
    ~RendererTest() override { Loop::Shutdown(); }

    /// An unlit square of one unit.
    MeshRenderer& AddSquare(Vec3 at, Color tint, std::string_view material = "", std::string_view more = "") {
        // Both texts are spliced into YAML flow maps as further entries. Left empty, they leave
        // just a trailing comma, which YAML allows.
        const auto yaml = fmt::format("MeshRenderer: {{material: {{lit: false, {}}}, {}}}", material, more);
        MeshRenderer& renderer = *Spawn(yaml).GetComponent<MeshRenderer>();
        renderer.GetTransform().SetPosition(at);
        renderer.mesh = square;
        renderer.tint = tint;
        return renderer;
    }

    static Pixel Seen(float x, float y) {
        // Pictures count rows from the top while y points up, hence the minus. The point 0.5, 0.5
        // is pixel 48, 16. A coordinate of exactly 1 would fall on 64, one past the last column.
        return Renderer::TakePicture().At(Math::FloorToInt(32 + 32 * x), Math::FloorToInt(32 - 32 * y));
    }

    /// A second camera that films the "Preview" layer into the texture, which the main camera no longer sees.
    Camera& AddPreview(RenderTexture& film) {
        Layer::Declare({"Preview"});
        // The copy takes over the main camera's place and lens, so a point of the world lies at
        // the same spot in the film as on the screen.
        Camera& preview = Instantiate(camera);
        preview.target = film;
        preview.cullingMask = LayerMask::Of({Layer::Named("Preview")});
        // Narrowed to the default layer, so what the film shows cannot reach the screen by way of
        // the main camera.
        camera.cullingMask = LayerMask::Of({Layer()});
        return preview;
    }

    // Declared first, so the window opens before the mesh and the camera are made and closes after
    // they are gone.
    Window window{{"Test", glm::ivec2(64), true}};
    Mesh square;
    Camera& camera = Add<Camera>();
};

TEST_F(RendererTest, ShowsTheNearestFrontWhereItStands) {
    camera.background = Blue;
    AddSquare({0.5f, 0.5f, 0}, Red);
    // The camera looks from z -1 towards larger z, so 0.1 lies behind the red square, although it
    // is drawn later.
    AddSquare({0.5f, 0.5f, 0.1f}, Green);
    AddSquare({-0.5f, 0.5f, 0}, Red).GetTransform().SetEuler({0, 180, 0});
    // A negative scale turns the winding of the triangles round. Judged by winding alone the
    // square would count as a back and vanish.
    AddSquare({-0.5f, -0.5f, 0}, Green).GetTransform().SetLocalScale({-1, 1, 1});

    EXPECT_THAT(Seen(0.5f, 0.5f), Shows(Red));
    EXPECT_THAT(Seen(0.5f, -0.5f), Shows(Blue));
    EXPECT_THAT(Seen(-0.5f, 0.5f), Shows(Blue)) << "a back is not drawn";
    EXPECT_THAT(Seen(-0.5f, -0.5f), Shows(Green)) << "a mirrored front is";
}

TEST_F(RendererTest, BlendsFromFarToNearUnlessAnOrderSaysOtherwise) {
    MeshRenderer& near = AddSquare({0, 0, 0}, Red.WithAlpha(0.5f), "blend: Alpha");
    AddSquare({0, 0, 0.1f}, Green, "blend: Additive");
    AddSquare({0, 0, 0.2f}, Blue);
    // Blue comes first, additive green makes it 0, 1, 1, and half of red over that gives 0.5 in
    // each channel.
    EXPECT_THAT(Seen(0, 0), Shows(Color{0.5f, 0.5f, 0.5f}));

    // Red now blends before the green that lies behind it: over blue it gives 0.5, 0, 0.5, and
    // green then adds its full 1.
    near.OwnMaterial().order = -1;
    EXPECT_THAT(Seen(0, 0), Shows(Color{0.5f, 1, 0.5f}));
}

TEST_F(RendererTest, LightsWithTheLatestLightingAndAddsEmission) {
    Material& material = AddSquare({0, 0, 0}, {}).OwnMaterial();
    material.lit = true;
    material.emission = {0, 0, 0.25f};
    // Each source feeds a channel of its own, so the picture tells them apart: half of red from
    // the ambient light, green from the sun, and a quarter of blue from the emission.
    Spawn("Lighting: {ambient: {equator: '#800000'}, sun: {color: '#00FF00', intensity: 1, rotation: [0, 0, 0]}}");
    EXPECT_THAT(Seen(0, 0), Shows(Color{0.5f, 1, 0.25f}));

    // The later lighting wins. It has no ambient light and its sun shines from behind the square,
    // so the emission alone is left.
    Entity& dark = Spawn("Lighting: {ambient: {intensity: 0}, sun: {rotation: [0, 180, 0]}}");
    EXPECT_THAT(Seen(0, 0), Shows(Color{0, 0, 0.25f}));
    dark.SetActive(false);
    // With the later lighting switched off the first one counts again, and doubling its half of
    // red gives 1.
    Lighting::Ambient().intensity = 2;
    EXPECT_THAT(Seen(0, 0), Shows(Color{1, 1, 0.25f}));
}

TEST_F(RendererTest, MergedSceneryFollowsEveryChange) {
    AddSquare({-0.5f, 0.5f, 0}, Green, "", "static: true");
    MeshRenderer& wall = AddSquare({0.5f, 0.5f, 0}, Red, "", "static: true");
    // A picture is taken before the first change, so that the scenery has been drawn once in its
    // old state and each later change has something to undo.
    EXPECT_THAT(Seen(0.5f, 0.5f), Shows(Red));

    wall.GetTransform().SetPosition({0.5f, -0.5f, 0});
    EXPECT_THAT(Seen(0.5f, 0.5f), Shows(Black));
    wall.tint = Blue;
    EXPECT_THAT(Seen(0.5f, -0.5f), Shows(Blue));
    wall.GetEntity().SetActive(false);
    EXPECT_THAT(Seen(0.5f, -0.5f), Shows(Black));
    // The other square has to survive the changes made to its neighbour.
    EXPECT_THAT(Seen(-0.5f, 0.5f), Shows(Green));
    // Both squares share this mesh; emptying it has to reach the one that is still active and was
    // not touched itself.
    square.SetData({});
    EXPECT_THAT(Seen(-0.5f, 0.5f), Shows(Black));
}

TEST_F(RendererTest, TexturesFollowTheirPixelsAndOffset) {
    Texture texture;
    texture.repeats = true;
    texture.SetPicture({8, 8, Pixel::From(Red)});
    Material& material = AddSquare({0, 0, 0}, {}).OwnMaterial();
    material.texture = texture;
    EXPECT_THAT(Seen(0, 0.25f), Shows(Red));

    // Rows count from the top, so four rows from row 0 fill the upper half and leave the lower one
    // red.
    texture.SetPart(0, 0, {8, 4, Pixel::From(Green)});
    EXPECT_THAT(Seen(0, 0.25f), Shows(Green));
    EXPECT_THAT(Seen(0, -0.25f), Shows(Red));
    // Half of the texture's height moves the green rows to where the red ones were.
    material.textureOffset = {0, 0.5f};
    EXPECT_THAT(Seen(0, -0.25f), Shows(Green));
    // Eight columns from column 4 would end at 12, past the width of 8.
    EXPECT_THROW(texture.SetPart(4, 0, {8, 4}), std::out_of_range);
}

TEST_F(RendererTest, TheOverlaySamplesTheNearestTexelOnlyWhereEachPixelShowsOneWhole) {
    Texture stripes;
    stripes.SetPicture({2, 1});
    stripes.SetPart(0, 0, {1, 1, Pixel::From(Red)});
    stripes.SetPart(1, 0, {1, 1, Pixel::From(Blue)});
    Texture repeating;
    repeating.repeats = true;
    repeating.SetPicture(stripes.GetPicture());
    RenderTexture film;
    // Each case puts one quad into an overlay of its own and asks whether its batch is sampled
    // texel for pixel. The shift of 0.005 is small enough to pass as being on the pixels; half a
    // pixel is not.
    const struct {
        std::string_view what;
        const Texture* texture;
        Vec2 corner;
        Vec2 size;
        bool isNearest;
        glm::bvec2 alike{false};
    } cases[] = {
        {"on the pixels", &stripes, {10, 20}, {2, 1}, true},
        {"a hair off them", &stripes, {10.005f, 20}, {2, 1}, true},
        {"half a pixel off", &stripes, {10.5f, 20}, {2, 1}, false},
        {"twice as large", &stripes, {10, 20}, {4, 2}, false},
        {"mirrored", &stripes, {12, 20}, {-2, 1}, false},
        {"repeating", &repeating, {10, 20}, {2, 1}, false},
        {"a film, whose size is known later", &film, {10, 20}, {2, 1}, false},
        // Along an axis of alike texels, as in a stretched slice of a sliced sprite, any size shows them whole.
        {"stretched where its texels are alike", &stripes, {10, 20}, {8, 1}, true, {true, false}},
        {"stretched also the other way", &stripes, {10, 20}, {8, 3}, false, {true, false}},
        {"off the pixels where its texels are alike", &stripes, {10.5f, 20}, {7, 1}, true, {true, false}},
        {"off them the other way", &stripes, {10, 20.5f}, {7, 1}, false, {true, false}},
        {"alike both ways, at any size and place", &stripes, {10.3f, 20.6f}, {7, 3}, true, {true, true}},
        {"mirrored where its texels are alike", &stripes, {17, 20}, {-7, 1}, false, {true, false}},
    };
    // Makes an overlay with a single quad. The overlay's y points up and the texture's rows count
    // down, so the lower corners take 1 for v. A negative size swaps the sides and thereby mirrors
    // the picture.
    const auto shown = [](const Texture* texture, Vec2 at, Vec2 size, glm::bvec2 alike = glm::bvec2(false)) {
        auto overlay = std::make_unique<Overlay>();
        overlay->AddQuad(
            texture,
            {{{at, {0, 1}}, {at + Vec2(0, size.y), {0, 0}}, {at + size, {1, 0}}, {at + Vec2(size.x, 0), {1, 1}}}},
            alike);
        return overlay;
    };
    for (const auto& each : cases)
        EXPECT_EQ(shown(each.texture, each.corner, each.size, each.alike)->Batches().front().isTexelForPixel,
                  each.isNearest)
            << each.what;
    for (const auto& [drawn, isNearest] : {std::pair{glm::ivec2(2, 1), true}, {glm::ivec2(4, 2), false}}) {
        const auto overlay = shown(&film, {10, 20}, {2, 1});
        // A film's batch stays filtered until the size it was drawn at is known. Shown over two by
        // one pixels, it is texel for pixel only if it was drawn two by one.
        overlay->SampleFilm(film, drawn);
        EXPECT_EQ(overlay->Batches().front().isTexelForPixel, isNearest) << "a film drawn " << drawn.x << " wide";
    }

    // Filtering shows a mix between the two, and a pixel shown texel for texel just its own: here the second pixel of
    // the row that is 32 from the top.
    float shift = 0;
    // The shift is captured by reference, so the same subscription places the quad anew in each
    // picture.
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        overlay.AddQuad(
            &stripes,
            {{{{shift, 31}, {0, 1}}, {{shift, 32}, {0, 0}}, {{shift + 2, 32}, {1, 0}}, {{shift + 2, 31}, {1, 1}}}});
    });
    EXPECT_THAT(Renderer::TakePicture().At(1, 32), Shows(Blue));
    // The quad now reaches from 0.5 to 2.5, and the middle of the second pixel, at 1.5, lies just
    // between the red and the blue texel.
    shift = 0.5f;
    EXPECT_THAT(Renderer::TakePicture().At(1, 32), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, TrianglesJoinAnEarlierBatchOfTheirKindOnlyPastWhatDoesNotOverlapThem) {
    // The green texel is shown filtered, over four by two pixels; the stripes texel for pixel, which is another kind.
    Texture green;
    green.SetPicture({1, 1});
    green.SetPart(0, 0, {1, 1, Pixel::From(Green)});
    Texture stripes;
    stripes.SetPicture({2, 1});
    stripes.SetPart(0, 0, {1, 1, Pixel::From(Red)});
    stripes.SetPart(1, 0, {1, 1, Pixel::From(Blue)});
    const auto quad = [](Overlay& overlay, const Texture* texture, Vec2 at, Vec2 size) {
        overlay.AddQuad(
            texture,
            {{{at, {0, 1}}, {at + Vec2(0, size.y), {0, 0}}, {at + size, {1, 0}}, {at + Vec2(size.x, 0), {1, 1}}}});
    };
    // Green at the left, the stripes beside it, a solid cover far off if asked for, and the last green quad.
    const struct {
        std::string_view what;
        Vec2 lastAt;
        bool isCoverBetween;
        size_t batches;
        Color atTheStripes;
    } cases[] = {
        {"apart from both", {20, 31}, false, 2, Blue},
        {"over the stripes", {10, 31}, false, 3, Green},
        {"over the first green only", {1, 31}, false, 2, Blue},
        {"apart from both, after a cover", {20, 31}, true, 4, Blue},
    };
    const auto paint = [&](Overlay& overlay, const auto& each) {
        quad(overlay, &green, {0, 31}, {4, 2});
        quad(overlay, &stripes, {10, 31}, {2, 1});
        // Without a texture and solid, the quad counts as a cover. The last green quad does not
        // overlap it but still starts a batch of its own, which makes four.
        if (each.isCoverBetween) quad(overlay, nullptr, {40, 0}, {8, 8});
        quad(overlay, &green, each.lastAt, {4, 2});
    };
    // The subscription stays for the whole test and paints whichever case this points to, so it
    // has to be set before each picture.
    const auto* current = &cases[0];
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) { paint(overlay, *current); });
    for (const auto& each : cases) {
        Overlay overlay;
        paint(overlay, each);
        EXPECT_EQ(overlay.Batches().size(), each.batches) << each.what;
        uint32_t next = 0;
        for (const Overlay::Batch& batch : overlay.Batches()) {
            // Joining an earlier batch puts indices in the middle, so the starts of the batches
            // after it must move along. Together the batches cover the indices without a gap or an
            // overlap.
            EXPECT_EQ(batch.firstIndex, next) << each.what;
            next += batch.indexCount;
        }
        // Two quads of six indices each come before the cover.
        if (each.isCoverBetween) EXPECT_EQ(overlay.Covers().front().firstIndex, 12) << each.what;

        current = &each;
        // The pixel lies on the blue right texel of the stripes: x from 11 to 12, and y from 31 to
        // 32 counted from below, which is row 32 from the top.
        EXPECT_THAT(Renderer::TakePicture().At(11, 32), Shows(each.atTheStripes)) << each.what;
    }
}

TEST_F(RendererTest, ACameraFilmsItsLayersIntoATextureThatTheOverlayShowsUprightAndClipped) {
    RenderTexture film;
    Camera& preview = AddPreview(film);
    preview.background = Black.WithAlpha(0);
    camera.background = Blue;
    AddSquare({0, 0.5f, 0}, Red).GetEntity().SetLayer(Layer::Named("Preview"));
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        // Lets through the right half of the screen up to y 56. Of the points below, 0.25 falls on
        // column 40, and 0.9 on a y of about 60, which is past the top.
        overlay.SetClip(Rect{32, 0, 32, 56});
        overlay.AddQuad(&film, {{{{0, 0}, {0, 1}}, {{0, 64}, {0, 0}}, {{64, 64}, {1, 0}}, {{64, 0}, {1, 1}}}});
    });

    EXPECT_THAT(Seen(0.25f, 0.5f), Shows(Red));
    EXPECT_THAT(Seen(0.25f, -0.5f), Shows(Blue)) << "the film is clear there";
    EXPECT_THAT(Seen(-0.25f, 0.5f), Shows(Blue)) << "left of the clip";
    EXPECT_THAT(Seen(0.25f, 0.9f), Shows(Blue)) << "above the clip";
}

TEST_F(RendererTest, AFilmThatComesToShowNothingIsClearedOnceAndShowsWhatComesBack) {
    RenderTexture film;
    Camera& preview = AddPreview(film);
    preview.background = Black.WithAlpha(0);
    camera.background = Blue;
    Entity& filmed = AddSquare({0, 0.5f, 0}, Red).GetEntity();
    filmed.SetLayer(Layer::Named("Preview"));
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        overlay.AddQuad(&film, {{{{0, 0}, {0, 1}}, {{0, 64}, {0, 0}}, {{64, 64}, {1, 0}}, {{64, 0}, {1, 1}}}});
    });

    // Once gone, the square must not linger in the film; the second picture without it checks that
    // the film stays clear, and the next ones that it fills and clears again.
    for (const bool isShown : {true, false, false, true, false}) {
        filmed.SetActive(isShown);
        EXPECT_THAT(Seen(0, 0.5f), Shows(isShown ? Red : Blue));
    }
    // Nothing is filmed at this point, so an unchanged scene alone must not be the reason to keep
    // the film as it was.
    preview.background = Green;
    EXPECT_THAT(Seen(0, 0.5f), Shows(Green)) << "a new background is a change";
}

TEST_F(RendererTest, ASpareContextRunsWorkApartAndHandsTheWindowsBackAlsoAfterAnError) {
    GLuint own = 0;
    glGenBuffers(1, &own);
    // A name from glGenBuffers becomes a buffer object when it is first bound; glIsBuffer would
    // say no to it before.
    glBindBuffer(GL_ARRAY_BUFFER, own);
    // Starts as true, so that false afterwards also proves that the work ran.
    bool isOwnThere = true;
    ASSERT_TRUE(Window::InSpareContext([&] { isOwnThere = glIsBuffer(own); }));
    EXPECT_FALSE(isOwnThere) << "the spare context has objects of its own";
    EXPECT_TRUE(glIsBuffer(own));

    EXPECT_THROW(Window::InSpareContext([] { throw std::runtime_error("refused"); }), std::runtime_error);
    // The buffer belongs to the window's context, so finding it shows that this context is current
    // again although the work threw.
    EXPECT_TRUE(glIsBuffer(own));
    glDeleteBuffers(1, &own);
    AddSquare({0, 0, 0}, Red);
    EXPECT_THAT(Seen(0, 0), Shows(Red)) << "with programs compiled in spare contexts";
}

TEST_F(RendererTest, WhatTheOverlayHidesWhollyIsNotDrawn) {
    RenderTexture film;
    film.width = film.height = 64;
    Camera& preview = AddPreview(film);
    // Neither probe has a mesh: they add nothing to the picture and merely count how often a
    // camera listed them.
    DrawProbe& world = Add<DrawProbe>();
    DrawProbe& filmed = Spawn("layer: Preview").AddComponent<DrawProbe>();
    const auto band = [](float bottom, float top, Color color, const Texture* texture = nullptr) {
        // Captures by value, because the returned function is called long after the band's
        // arguments are gone. The texture itself must outlive it.
        return [=](Overlay& overlay) {
            overlay.AddQuad(texture, {{{{0, bottom}, {0, 1}, color},
                                       {{0, top}, {0, 0}, color},
                                       {{64, top}, {1, 0}, color},
                                       {{64, bottom}, {1, 1}, color}}});
        };
    };
    struct Case {
        std::string_view what;
        std::vector<std::function<void(Overlay&)>> quads;
        Color filmBackground;
        bool isWorldDrawn;
        bool isFilmDrawn;
        Color seen; ///< In the middle.
    };
    // The world may be skipped if solid quads cover every pixel between them, as two bands that
    // meet at 20 do. A strip of one pixel or an alpha of 0.9 is enough to need it. A film hides
    // the world if its background is solid, and is itself drawn just in the cases that show it.
    const Case cases[] = {
        {"a solid screen", {band(0, 64, Green)}, Blue, false, false, Green},
        {"a bar and a page that meet", {band(0, 20, Green), band(20, 64, Red)}, Blue, false, false, Red},
        // The world does not show the film, and neither does the overlay.
        {"a page that leaves a strip", {band(0, 63, Green)}, Blue, true, false, Green},
        {"a screen that lets some through", {band(0, 64, Green.WithAlpha(0.9f))}, Blue, true, false, {0, 0.9f, 0}},
        {"a film with a solid background", {band(0, 64, {}, &film)}, Blue, false, true, Blue},
        {"a film that may be clear", {band(0, 64, {}, &film)}, Blue.WithAlpha(0), true, true, Black},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        preview.background = each.filmBackground;
        // Owns the subscriptions of this case, so that they end with it and the next case starts
        // without its quads.
        const auto quads = std::make_unique<Object>();
        for (const auto& quad : each.quads) Renderer::OnOverlay.Subscribe(quads.get(), quad);
        world.draws = filmed.draws = 0;
        EXPECT_THAT(Renderer::TakePicture().At(32, 32), Shows(each.seen));
        // Asks for more than none, since how often a camera lists a drawable within a picture does
        // not matter here.
        EXPECT_EQ(world.draws > 0, each.isWorldDrawn);
        EXPECT_EQ(filmed.draws > 0, each.isFilmDrawn);
    }
}

TEST_F(RendererTest, AFilmIsDrawnNoLargerThanTheOverlayShowsIt) {
    RenderTexture film;
    film.width = 64;
    film.height = 32;
    Camera& preview = AddPreview(film);
    DrawProbe& filmed = Spawn("layer: Preview").AddComponent<DrawProbe>();
    filmed.mesh = square;
    float shownWidth = 0;
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        if (shownWidth == 0) return;
        const float height = shownWidth / 2;
        overlay.AddQuad(
            &film,
            {{{{0, 0}, {0, 1}}, {{0, height}, {0, 0}}, {{shownWidth, height}, {1, 0}}, {{shownWidth, 0}, {1, 1}}}});
        // Half of it again, twice as large.
        overlay.AddQuad(&film, {{{{0, 0}, {0, 0.5f}},
                                 {{0, height}, {0, 0}},
                                 {{shownWidth, height}, {1, 0}},
                                 {{shownWidth, 0}, {1, 0.5f}}}});
    });
    // The stretched half decides: shown 8 by 4, it needs the whole film at 16 by 8. A width of 9
    // needs 18 by 9, and the size goes up to 20 by 10. A width of 40 would need 80, but the film's
    // own 64 is the limit.
    const struct {
        float shownWidth;
        glm::ivec2 drawn;
    } cases[] = {{8, {16, 8}}, {9, {20, 10}}, {20, {40, 20}}, {40, {64, 32}}};
    for (const auto& each : cases) {
        shownWidth = each.shownWidth;
        Renderer::TakePicture();
        EXPECT_EQ(filmed.TargetSize(), each.drawn) << "shown " << each.shownWidth << " wide";
    }
    EXPECT_EQ(preview.TargetSize(), Vec2(64, 32)) << "a camera still aims at the whole of it";

    // Shown by nothing, it is not drawn; shown by the world alone, it is drawn at its own size.
    shownWidth = 0;
    filmed.draws = 0;
    Renderer::TakePicture();
    EXPECT_EQ(filmed.draws, 0);
    MeshRenderer& screenInTheWorld = AddSquare({0, 0, 0}, Color{1, 1, 1});
    // A surface in the world does not tell how large the film appears on the screen, so its full
    // size is used.
    screenInTheWorld.OwnMaterial().texture = film;
    Renderer::TakePicture();
    EXPECT_EQ(filmed.TargetSize(), glm::ivec2(64, 32));
    screenInTheWorld.GetEntity().Destroy();
    // The overlay shows the film again, large enough to want all of it, so a smaller target below
    // has to come from the film being empty.
    shownWidth = 40;

    // Left with nothing to film, it keeps one pixel of its background, which the overlay shows as large.
    filmed.mesh = nullptr;
    preview.background = Green;
    // The point falls on column 3 near the bottom, inside the quad of 40 by 20 that starts in the
    // lower left corner.
    for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(Seen(-0.9f, -0.9f), Shows(Green));
    EXPECT_EQ(filmed.TargetSize(), glm::ivec2(1));
    // The probe looks while the camera lists what it sees, which is before the film is whole again.
    filmed.mesh = square;
    for (int frame = 0; frame < 2; ++frame) Renderer::TakePicture();
    EXPECT_EQ(filmed.TargetSize(), glm::ivec2(64, 32)) << "and comes back whole";
}

TEST_F(RendererTest, AFilmShownWholeOverAllOfTheScreenIsDrawnOntoTheScreenItself) {
    RenderTexture film;
    film.width = film.height = 32;
    Camera& preview = AddPreview(film);
    preview.background = Blue;
    AddSquare({0, 0.5f, 0}, Red).GetEntity().SetLayer(Layer::Named("Preview"));
    const DrawProbe& filmed = Spawn("layer: Preview").AddComponent<DrawProbe>();
    // Shows the film from its top down to the given v: 1 takes all of it, and 0.5 stretches the
    // upper half over the rectangle.
    const auto show = [&](Overlay& overlay, Rect at, float uvBottom, Color tint = {}) {
        const Vec2 low = at.Min(), high = at.Max();
        overlay.AddQuad(&film, {{{low, {0, uvBottom}, tint},
                                 {{low.x, high.y}, {0, 0}, tint},
                                 {high, {1, 0}, tint},
                                 {{high.x, low.y}, {1, uvBottom}, tint}}});
    };
    const Rect all{0, 0, 64, 64};
    // Drawing straight onto the screen works where the screen would be an exact copy of the film.
    // A tint, a cut or a second use needs the film as a texture, and then it is drawn at its own
    // 32 by 32.
    const struct {
        std::string_view what;
        std::function<void(Overlay&)> quads;
        glm::ivec2 drawnInto; ///< The screen's size when it is drawn onto the screen, else the film's.
        Color seen;           ///< Below the middle, which the square reaches only where half of the film is stretched.
    } cases[] = {
        {"the whole film", [&](Overlay& overlay) { show(overlay, all, 1); }, {64, 64}, Blue},
        {"tinted", [&](Overlay& overlay) { show(overlay, all, 1, {0.5f, 0.5f, 0.5f}); }, {32, 32}, {0, 0, 0.5f}},
        {"its upper half", [&](Overlay& overlay) { show(overlay, all, 0.5f); }, {32, 32}, Red},
        {"shown again above it",
         [&](Overlay& overlay) {
             show(overlay, all, 1);
             show(overlay, {0, 0, 8, 8}, 1);
         },
         {32, 32},
         Blue},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Ends this case's subscription with the pass, so the film is not shown twice by accident
        // in the cases that follow.
        const auto quads = std::make_unique<Object>();
        Renderer::OnOverlay.Subscribe(quads.get(), each.quads);
        EXPECT_THAT(Seen(0, -0.5f), Shows(each.seen));
        EXPECT_EQ(filmed.TargetSize(), each.drawnInto);
    }
}

TEST_F(RendererTest, AFilmDrawnSmallDrawsLighterModels) {
    RenderTexture film;
    film.width = film.height = 64;
    AddPreview(film);
    WriteContent("Ball.yaml", "{type: Model, detail: 4, shapes: [{type: Ellipsoid, size: 1}]}");
    Model& ball = Content::Load<Model>("Ball");
    MeshProbe& probe = Spawn("layer: Preview").AddComponent<MeshProbe>();
    probe.mesh = ball;
    float shownWidth = 0;
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        overlay.AddQuad(&film, {{{{0, 0}, {0, 1}},
                                 {{0, shownWidth}, {0, 0}},
                                 {{shownWidth, shownWidth}, {1, 0}},
                                 {{shownWidth, 0}, {1, 1}}}});
    });
    // Counts through Data, the same indices the probe sees when the list takes up the mesh.
    const auto indices = [](const Mesh& mesh) { return mesh.Data().indices.size(); };
    const struct {
        float shownWidth;
        // Shown at its full 64 the film takes the ball as it is. At 16 it is a quarter as large,
        // so the ball is expected in the detail that LighterFor gives for 0.25.
        size_t drawn;
    } cases[] = {{64, indices(ball)}, {16, indices(ball.LighterFor(0.25f))}};
    for (const auto& each : cases) {
        shownWidth = each.shownWidth;
        Renderer::TakePicture();
        EXPECT_EQ(probe.drawnIndices, each.drawn) << "shown " << each.shownWidth << " wide";
    }
    // Without a real difference between the two details, the second case would pass even if the
    // full ball were drawn.
    EXPECT_LT(indices(ball.LighterFor(0.25f)), indices(ball));
}

TEST_F(RendererTest, AVertexKeepsItsColourAndTheDirectionOfItsNormalOnTheDeviceWithShortOrLongIndices) {
    constexpr Color Mixed{0.2f, 0.6f, 1};
    // The sun shines straight along z onto the square at full strength and there is no ambient
    // light, so a lit square shows the same colour as an unlit one.
    Spawn("Lighting: {ambient: {intensity: 0}, sun: {color: '#FFFFFF', intensity: 1, rotation: [0, 0, 0]}}");
    const struct {
        uint32_t unused; ///< Vertices before the square's: past what a short counts, its indices take four bytes.
        bool lit;
    } cases[] = {{0, false}, {0, true}, {70'000, true}, {70'000, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} vertices before, lit: {}", each.unused, each.lit));
        MeshData data;
        // No index refers to these vertices. They push the square's own past 65,535, the largest
        // number that two bytes hold.
        data.vertices.resize(each.unused);
        for (Vertex corner : SoftShapes::Square().vertices) {
            corner.color = Mixed;
            corner.normal *= 3; // the light takes its direction alone
            data.AddVertex(corner);
        }
        // The square's corners follow the unused vertices, so its indices start at their number,
        // such as 70,000.
        data.AddQuad(each.unused, each.unused + 1, each.unused + 2, each.unused + 3);
        square.SetData(std::move(data));
        MeshRenderer& renderer = AddSquare({0, 0, 0}, {});
        renderer.OwnMaterial().lit = each.lit;
        EXPECT_THAT(Seen(0, 0), Shows(Mixed));
        // Taken away before the next pass refills the shared mesh and adds a square in the same
        // place.
        renderer.GetEntity().Destroy();
    }
}

TEST_F(RendererTest, ABuiltMeshLetsItsDataGoOnceOnTheDeviceWhileOneThatCodeFilledKeepsIt) {
    BuiltSquare built;
    // At z 1 the square is two units from the camera and reaches from -0.25 to 0.25 on the screen,
    // so the point at -0.2 shows it. The green one does not reach that far.
    AddSquare({0, 0, 1}, Red).mesh = built;
    AddSquare({0.5f, 0.5f, 0.5f}, Green);
    // The address is kept to tell at the end that the vertices are still the same ones, neither
    // let go nor filled in anew.
    const Vertex* const given = square.Data().vertices.data();
    for (int picture = 0; picture < 2; ++picture) {
        EXPECT_THAT(Seen(-0.2f, -0.2f), Shows(Red));
        EXPECT_THAT(Seen(0.5f, 0.5f), Shows(Green));
    }
    EXPECT_EQ(built.builds.load(), 1) << "drawn from the device's copy";
    EXPECT_EQ(built.IndexCount(), 6U);
    // The device has the square but its data was let go, so asking for it has to build it a second
    // time.
    EXPECT_EQ(built.Data().indices.size(), 6U);
    EXPECT_EQ(built.builds.load(), 2) << "built again when asked";
    EXPECT_EQ(square.Data().vertices.data(), given);
}

TEST_F(RendererTest, ABuiltMeshOutOfSightKeepsItsBoundsAndIsBuiltAgainOnceInSight) {
    BuiltSquare built;
    MeshRenderer& renderer = AddSquare({40, 0, 0}, Red);
    renderer.mesh = built;
    // Two pictures, so that a mesh built anew for each one would show in the count.
    for (int picture = 0; picture < 2; ++picture) EXPECT_THAT(Seen(0, 0), testing::Not(Shows(Red)));
    EXPECT_EQ(built.builds.load(), 1) << "built once, for its bounds";

    // Bounds are enough to leave the square out, but drawing it takes the data, which has to be
    // built again.
    renderer.GetTransform().SetPosition({0, 0, 0});
    EXPECT_THAT(Seen(0, 0), Shows(Red));
    EXPECT_EQ(built.builds.load(), 2) << "its data went while it was out of sight";
}

TEST_F(RendererTest, AMeshThatComesInIsBuiltAheadOnceAndKeepsOnlyItsBoundsWhereNothingDrawsIt) {
    for (const bool isInSight : {true, false}) {
        SCOPED_TRACE(isInSight ? "in sight" : "out of sight");
        BuiltSquare built;
        MeshRenderer& renderer = AddSquare({isInSight ? 0.0f : 40.0f, 0, 0}, Red);
        // Switched off while its mesh is exchanged, so that the square comes in with the mesh that
        // counts its builds already in place.
        renderer.GetEntity().SetActive(false);
        renderer.mesh = built;
        renderer.GetEntity().SetActive(true);
        const Pixel seen = Seen(0, 0);
        if (isInSight) EXPECT_THAT(seen, Shows(Red));
        if (!isInSight) EXPECT_THAT(seen, testing::Not(Shows(Red)));
        // One build serves both the bounds and the drawing, where there is any. Building ahead and
        // then again for the picture would give 2.
        EXPECT_EQ(built.builds.load(), 1);
        EXPECT_FALSE(built.HoldsData()) << "the device holds it, or nothing draws it";
        EXPECT_EQ(built.IndexCount(), 6U);
        // The number of indices is answered from what was kept, without another build.
        EXPECT_EQ(built.builds.load(), 1) << "its bounds stay";
        // The renderer goes before the mesh it shows, which ends with this pass.
        renderer.GetEntity().Destroy();
    }
}

TEST_F(RendererTest, WhatBuildingAMeshAheadThrewComesOutWhenItsDataIsAskedFor) {
    BuiltSquare failing;
    failing.isFailing = true;
    // The first build throws, but the error is held back and does not come out of this call.
    failing.BuildAhead();
    Mesh::SettleBuiltAhead();
    // The held failure was dropped by settling, so this builds a second time and throws the error
    // of that attempt.
    EXPECT_THROW(failing.Data(), std::runtime_error);

    failing.BuildAhead();
    // Nothing was settled since the third build, so its error comes out here without a fourth.
    EXPECT_THROW(failing.GetBounds(), std::runtime_error);
    EXPECT_EQ(failing.builds.load(), 3) << "the first failure was let go between frames, and built again when asked";
}

TEST_F(RendererTest, APagesPartWaitsForTheDeviceOnlyUntilItHoldsThePage) {
    // The page over all of the screen: each of its texels shows as 8 pixels square. Each part is two texels square,
    // and shows its colour whole where its texels meet. Another texture is drawn after it, in a corner.
    PageTexture page({8, 8});
    Texture other;
    other.SetPicture({1, 1, Pixel::From(Green)});
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        overlay.AddQuad(&page, {{{{0, 0}, {0, 1}}, {{0, 64}, {0, 0}}, {{64, 64}, {1, 0}}, {{64, 0}, {1, 1}}}});
        overlay.AddQuad(&other, {{{{0, 0}, {0, 1}}, {{0, 4}, {0, 0}}, {{4, 4}, {1, 0}}, {{4, 0}, {1, 1}}}});
    });
    // Texels 1 and 2 cover the pixels from 8 to 24, so they meet at 16. The picture that follows
    // brings the whole page to the device.
    page.Write({1, 1}, {2, 2, Pixel::From(Red)});
    EXPECT_THAT(Renderer::TakePicture().At(16, 16), Shows(Red));

    page.Write({5, 5}, {2, 2, Pixel::From(Blue)});
    // Once the device holds the page a written part goes there at once, so none is left waiting.
    EXPECT_TRUE(page.TakeParts().empty());
    const Picture picture = Renderer::TakePicture();
    // Texels 5 and 6 meet at 48. Had the part landed in the texture drawn last, the blue would be
    // missing here.
    EXPECT_THAT(picture.At(48, 48), Shows(Blue));
    EXPECT_THAT(picture.At(16, 16), Shows(Red));
}

TEST_F(RendererTest, TheWindowShowsWhatAPictureDoesAlsoWhileWarmingUp) {
    AddSquare({0.5f, 0.5f, 0}, Red);
    Renderer::OnOverlay.Subscribe(this, [&](Overlay& overlay) {
        overlay.SetClip(Rect{0, 0, 64, 8});
        // Reaches up to 32, but the clip ends at 8. Its colour runs from green at the left to the
        // default one at the right, so both the clip and the blend of colours can differ between
        // window and picture.
        overlay.AddQuad(nullptr, {{{{8, 0}, {}, Green}, {{8, 32}, {}, Green}, {{16, 32}}, {{16, 0}}}});
    });
    const Picture picture = Renderer::TakePicture();

    // Compares each of the first frames, so that a way of drawing used only at the start has to
    // match as well.
    for (int frame = 0; frame < 8; ++frame) {
        Renderer::DrawFrame();
        Picture shown(64, 64);
        // The device counts rows from the bottom and a picture from the top, so the rows are read
        // one by one in reverse: row 0 comes from 63.
        for (int y = 0; y < 64; ++y) glReadPixels(0, 63 - y, 64, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown.At(0, y));
        ASSERT_EQ(glGetError(), 0u);
        // The points lie in the square, on the bare background, in the gradient inside the clip
        // and above it, in a corner, and just beside the square's corner.
        for (const glm::ivec2& at : {glm::ivec2(48, 16), {48, 48}, {12, 60}, {12, 50}, {0, 63}, {32, 33}})
            EXPECT_NEAR(shown.At(at.x, at.y).r, picture.At(at.x, at.y).r, 3) << at.x << ", " << at.y;
    }
}

TEST_F(RendererTest, ASmallerRenderScaleBlursThePictureInPlace) {
    AddSquare({0.5f, 0.5f, 0}, Red);
    // The square's left edge stands at 0 and this point falls on column 31, the last one outside,
    // which is untouched at full scale.
    EXPECT_EQ(Seen(-0.02f, 0.5f).r, 0);

    Renderer::SetRenderScale(0.25f);
    // At a quarter of the scale one drawn pixel covers four of the screen, so the edge spreads red
    // onto its neighbour. The points checked next lie far from any edge and must keep their
    // colours, which shows that the picture has not moved.
    EXPECT_GT(Seen(-0.02f, 0.5f).r, 50);
    EXPECT_THAT(Seen(0.5f, 0.5f), Shows(Red));
    EXPECT_THAT(Seen(0.5f, -0.5f), Shows(Black));
}

}

}
