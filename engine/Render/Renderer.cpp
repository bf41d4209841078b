#include "engine/Render/Renderer.h"

#include "engine/App/Window.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/MergedScenery.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Render/Gl/Device.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Loop.h"

#include <ranges>

namespace Engine {

namespace {

constexpr int PictureSamples = 4;
constexpr float LeastRenderScale = 0.1f;
constexpr Color EmptyScreen{0, 0, 0};

/// Meshes built ahead in one frame, at most: a level brings hundreds, whose data would all be held at once until the
/// frame draws, and a screen that opens a few dozen, such as the pet room's 20.
constexpr int MostBuiltAhead = 32;

/// Drawing a texture in sixteenths of its size: one that grows or shrinks on the screen is made anew only now and then.
constexpr float SizeSteps = 16;

/// The size at which to draw a texture of its own size that the screen shows at most `shown` pixels large: its own
/// size, or less where every pixel drawn is still seen.
glm::ivec2 DrawnSize(glm::ivec2 own, Vec2 shown) {
    const float share = std::max(shown.x / float(own.x), shown.y / float(own.y));
    const float step = std::min(1.0f, std::ceil(share * SizeSteps) / SizeSteps);
    return glm::max(glm::ivec2(glm::ceil(Vec2(own) * step)), 1);
}

/// What is kept from one drawn frame to the next.
class FramePainter final : public Object {
public:
    /// A screen that opens on a tap brings its meshes with it: they are started as soon as the input is served.
    FramePainter() { Loop::On(EPhase::Services).Subscribe(this, &FramePainter::BuildAheadWhatCameIn); }

    /// Into the window for null.
    void Paint(const Framebuffer* screen, float scale);
    void WarmUp();

private:
    /// Has the meshes of what was enabled since it last looked, which the device holds no copy of, built on the
    /// workers: a screen that opens brings many, which are built while the step goes on and the overlay is painted.
    void BuildAheadWhatCameIn();
    /// What the cameras onto the screen see, from the last with a background on, which hides all before it.
    void ListScreen(std::span<const Ref<Camera>> cameras);
    /// Whether the cameras onto the screen see something that shows the film.
    bool ScreenShows(const RenderTexture& film) const;
    void PaintScreen(Color empty);
    void PaintTexture(const RenderTexture& texture, glm::ivec2 size, Color empty, int samples);
    /// A camera's film. One that has nothing in view is cleared once into a single pixel, and left while it stays so.
    void PaintFilm(const Camera& camera, glm::ivec2 size, int samples);
    /// With lighter meshes where the camera's picture is drawn at a share of its size.
    void ListWhatIsSeen(DrawList& list, const Camera& camera, float sizeShare = 1);
    void CoverScreenWith(const Texture& texture);
    /// The first overlay index that the screen shows: that of the last solid quad over all of it, if there is one.
    std::optional<uint32_t> CoverOfScreen(std::span<const Ref<Camera>> filming) const;
    /// The camera whose film that quad is, when it shows the whole film over the whole screen, untinted, and nothing
    /// after it shows the film again: that camera can draw onto the screen itself. Null otherwise.
    const Camera* FilmingAllOfScreen(std::span<const Ref<Camera>> filming, uint32_t cover) const;
    /// The largest that the overlay shows the whole texture, in pixels, from that index on; nothing if it is not shown.
    std::optional<Vec2> ShownSize(const Texture& texture, uint32_t fromIndex) const;

    struct View {
        const Camera* camera = nullptr;
        DrawList list;
    };

    Device _device;
    uint64_t _enablings = 0; ///< Of drawables, up to the frame before.
    MergedScenery _scenery;
    DrawList _list;
    std::vector<View> _screen; ///< Kept with their memory, for the next frame.
    std::optional<Color> _screenBackground;
    Overlay _overlay;
    RenderTexture _scaledScreen;
    /// The films that the overlay shows, at the size that each is drawn.
    std::vector<std::pair<const RenderTexture*, glm::ivec2>> _films;
};

struct RenderSettings {
    float scale = 1;
};

Global<FramePainter> framePainter;
Global<RenderSettings> renderSettings;

void FramePainter::Paint(const Framebuffer* screen, float scale) {
    const int samples = screen ? screen->Samples() : Device::WindowSamples();
    BuildAheadWhatCameIn();
    _scenery.Update();
    _device.Copies().Sweep();

    const std::vector<Ref<Camera>> all = Camera::All();
    const auto firstOnScreen = std::ranges::find_if(all, [](const Ref<Camera>& camera) { return !camera->target; });
    const std::span filming(all.begin(), firstOnScreen);
    const std::span cameras(firstOnScreen, all.end());

    // The overlay is filled first: what it hides need not be drawn, and what it shows small is drawn small.
    _overlay.Clear();
    _films.clear();
    if (scale < 1) {
        _scaledScreen.width = Math::RoundToInt(Screen::Size().x * scale);
        _scaledScreen.height = Math::RoundToInt(Screen::Size().y * scale);
        CoverScreenWith(_scaledScreen);
    }
    Renderer::OnOverlay.Notify(_overlay);
    std::optional<uint32_t> cover = CoverOfScreen(filming);
    // What the screen's cameras see comes first too: it may show a film that the overlay does not.
    ListScreen(cover ? std::span<const Ref<Camera>>() : cameras);
    // Its film would only be copied onto the screen whole: the camera draws there itself.
    const Camera* const onScreen = cover ? FilmingAllOfScreen(filming, *cover) : nullptr;

    for (const Ref<Camera>& camera : filming) {
        if (camera.Get() == onScreen) continue;
        const RenderTexture& texture = *camera->target;
        const std::optional<Vec2> shown = ShownSize(texture, cover.value_or(0));
        if (!shown && !ScreenShows(texture)) continue;
        const glm::ivec2 size = shown ? DrawnSize(texture.Size(), *shown) : texture.Size();
        PaintFilm(*camera, size, samples);
        if (shown) _films.emplace_back(&texture, size);
    }

    if (!cover && scale < 1) PaintTexture(_scaledScreen, _scaledScreen.Size(), EmptyScreen, samples);
    _device.Target(screen);
    if (!cover && scale < 1)
        _device.Clear(EmptyScreen);
    else if (!cover)
        PaintScreen(EmptyScreen);
    if (onScreen) {
        const Vec2 share = Screen::Size() / Vec2(onScreen->target->Size());
        ListWhatIsSeen(_list, *onScreen, std::max(share.x, share.y));
        _device.Clear(*onScreen->background);
        _device.Draw(_list, onScreen->WorldToClip());
    }
    // Filled again, the overlay has the same covers, further on where what it added comes before them.
    Renderer::OnCamerasDrawn.Notify(_overlay);
    if (cover) cover = CoverOfScreen(filming);
    for (const auto& [film, size] : _films) _overlay.SampleFilm(*film, size);
    const auto quadEnd = static_cast<uint32_t>(Overlay::QuadIndices.size());
    _device.Draw(_overlay, !cover ? 0 : onScreen ? *cover + quadEnd : *cover);
    Mesh::SettleBuiltAhead();
}

void FramePainter::BuildAheadWhatCameIn() {
    const uint64_t before = std::exchange(_enablings, Drawable::Enablings());
    if (before == _enablings) return;
    int started = 0;
    for (const Ref<Drawable>& drawable : Drawable::All()) {
        if (!drawable || drawable->EnabledAt() <= before) continue;
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable.Get());
        if (!renderer || !renderer->mesh || renderer->mesh->HoldsData() || _device.Copies().HasCopyOf(*renderer->mesh))
            continue;
        renderer->mesh->BuildAhead();
        if (++started == MostBuiltAhead) break;
    }
}

void FramePainter::WarmUp() {
    _device.Target(nullptr);
    _device.WarmUpNext();
}

void FramePainter::ListScreen(std::span<const Ref<Camera>> cameras) {
    for (size_t i = cameras.size(); i-- > 1;) {
        if (!cameras[i]->background) continue;
        cameras = cameras.subspan(i);
        break;
    }
    _screenBackground = cameras.empty() ? std::nullopt : cameras.front()->background;
    _screen.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) {
        _screen[i].camera = cameras[i].Get();
        ListWhatIsSeen(_screen[i].list, *cameras[i]);
    }
}

bool FramePainter::ScreenShows(const RenderTexture& film) const {
    return std::ranges::any_of(_screen, [&](const View& view) {
        return std::ranges::any_of(view.list.Items(),
                                   [&](const DrawList::Item& item) { return item.material->texture.Get() == &film; });
    });
}

void FramePainter::PaintScreen(Color empty) {
    _device.Clear(_screenBackground.value_or(empty));
    for (const View& view : _screen) {
        if (&view != &_screen.front()) _device.Clear(std::nullopt);
        _device.Draw(view.list, view.camera->WorldToClip());
    }
}

void FramePainter::PaintTexture(const RenderTexture& texture, glm::ivec2 size, Color empty, int samples) {
    Framebuffer& framebuffer = _device.Copies().FramebufferOf(texture, size, samples);
    _device.Target(&framebuffer);
    PaintScreen(empty);
    framebuffer.Resolve();
    framebuffer.SetBlank(std::nullopt);
}

void FramePainter::PaintFilm(const Camera& camera, glm::ivec2 size, int samples) {
    const RenderTexture& texture = *camera.target;
    const Color empty = camera.background.value_or(Color{0, 0, 0, 0});
    // A film that shows nothing is all of one colour, which a single pixel keeps for as long as it stays so.
    const Framebuffer* last = _device.Copies().DrawnFramebufferOf(texture);
    const bool wasBlank = last && last->Blank() == empty;
    const auto target = [&](glm::ivec2 drawn) -> Framebuffer& {
        Framebuffer& framebuffer = _device.Copies().FramebufferOf(texture, drawn, samples);
        _device.Target(&framebuffer);
        return framebuffer;
    };
    Framebuffer* framebuffer = &target(wasBlank ? glm::ivec2(1) : size);
    const glm::ivec2 own = texture.Size();
    ListWhatIsSeen(_list, camera, std::max(size.x / float(own.x), size.y / float(own.y)));
    const bool isBlank = _list.Items().empty();
    if (isBlank && wasBlank) return;
    if (isBlank != wasBlank) framebuffer = &target(isBlank ? glm::ivec2(1) : size);
    _device.Clear(empty);
    if (!isBlank) _device.Draw(_list, camera.WorldToClip());
    framebuffer->Resolve();
    framebuffer->SetBlank(isBlank ? std::optional(empty) : std::nullopt);
}

void FramePainter::ListWhatIsSeen(DrawList& list, const Camera& camera, float sizeShare) {
    list.Start(camera, sizeShare);
    _scenery.Draw(list, camera.cullingMask);
    for (const Ref<Drawable>& drawable : Drawable::All())
        if (camera.cullingMask.Contains(drawable->GetEntity().GetLayer()))
            Guarded(drawable.Get(), [&] { drawable->Draw(list); });
    list.Sort();
}

void FramePainter::CoverScreenWith(const Texture& texture) {
    const Vec2 size = Screen::Size();
    _overlay.AddQuad(&texture, {{{{0, 0}, {0, 1}}, {{0, size.y}, {0, 0}}, {size, {1, 0}}, {{size.x, 0}, {1, 1}}}});
}

std::optional<uint32_t> FramePainter::CoverOfScreen(std::span<const Ref<Camera>> filming) const {
    // A film is solid where the camera that made it has a solid background.
    const auto isSolid = [&](const Texture* texture) {
        return !texture || std::ranges::any_of(filming, [&](const Ref<Camera>& camera) {
            return camera->target.Get() == texture && camera->background && camera->background->a >= 1;
        });
    };
    // Screens stack bars and pages across the whole width: from the last quad back, the bands that they cover, until
    // together they hide all of the screen.
    const Vec2 size = Screen::Size();
    std::vector<std::pair<float, float>> bands;
    for (const Overlay::Cover& cover : std::views::reverse(_overlay.Covers())) {
        if (cover.rect.x > 0 || cover.rect.Max().x < size.x || !isSolid(cover.texture.Get())) continue;
        bands.emplace_back(cover.rect.y, cover.rect.Max().y);
        std::ranges::sort(bands);
        float hiddenUpTo = 0;
        for (const auto& [bottom, top] : bands) {
            if (bottom > hiddenUpTo) break;
            hiddenUpTo = std::max(hiddenUpTo, top);
        }
        if (hiddenUpTo >= size.y) return cover.firstIndex;
    }
    return std::nullopt;
}

const Camera* FramePainter::FilmingAllOfScreen(std::span<const Ref<Camera>> filming, uint32_t cover) const {
    const auto quad = std::ranges::find(_overlay.Covers(), cover, &Overlay::Cover::firstIndex);
    const auto isFilming = [&](const Ref<Camera>& each) {
        return quad->texture && each->target.Get() == quad->texture.Get();
    };
    // A film that several cameras draw into is theirs together.
    const auto camera = std::ranges::find_if(filming, isFilming);
    if (std::ranges::count_if(filming, isFilming) != 1 || !(*camera)->background ||
        quad->rect != Rect::FromMinMax({0, 0}, Screen::Size()))
        return nullptr;

    // The screen counts up from the bottom, a texture down from its top.
    const Vec2 size = Screen::Size();
    const std::span<const OverlayVertex> vertices = _overlay.Vertices();
    const auto after = static_cast<uint32_t>(cover + Overlay::QuadIndices.size());
    for (uint32_t i = cover; i < after; ++i) {
        const OverlayVertex& corner = vertices[_overlay.Indices()[i]];
        const Vec2 uv{corner.position.x / size.x, 1 - corner.position.y / size.y};
        if (corner.color != Color{1, 1, 1, 1} || glm::any(glm::greaterThan(glm::abs(corner.uv - uv), Vec2(1e-4f))))
            return nullptr;
    }
    return ShownSize(*quad->texture, after) ? nullptr : camera->Get();
}

std::optional<Vec2> FramePainter::ShownSize(const Texture& texture, uint32_t fromIndex) const {
    std::optional<Vec2> largest;
    const std::span<const OverlayVertex> vertices = _overlay.Vertices();
    const std::span<const uint32_t> indices = _overlay.Indices();
    for (const Overlay::Batch& batch : _overlay.Batches()) {
        if (batch.texture.Get() != &texture || batch.firstIndex + batch.indexCount <= fromIndex) continue;
        for (uint32_t i = std::max(batch.firstIndex, fromIndex); i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
            Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
            Vec2 leastUv = least, mostUv = most;
            for (uint32_t corner = i; corner < i + 3; ++corner) {
                const OverlayVertex& vertex = vertices[indices[corner]];
                least = glm::min(least, vertex.position);
                most = glm::max(most, vertex.position);
                leastUv = glm::min(leastUv, vertex.uv);
                mostUv = glm::max(mostUv, vertex.uv);
            }
            // A triangle that shows a line or a point of the texture tells nothing of its size.
            const Vec2 uvSpan = mostUv - leastUv;
            if (uvSpan.x <= 0 || uvSpan.y <= 0) continue;
            largest = glm::max(largest.value_or(Vec2(0)), (most - least) / uvSpan);
        }
    }
    return largest;
}

FramePainter& RequirePainter() {
    if (!Window::HasContext()) throw std::logic_error("There is nothing to draw with: open a window first");
    return *framePainter;
}

}

void Renderer::FillOverlay(Overlay& overlay) {
    OnOverlay(overlay);
    OnCamerasDrawn(overlay);
}

void Renderer::DrawFrame() {
    FramePainter& painter = RequirePainter();
    painter.WarmUp();
    painter.Paint(nullptr, RenderScale());
}

Picture Renderer::TakePicture() {
    FramePainter& painter = RequirePainter();
    const Framebuffer screen(Screen::Size(), PictureSamples);
    painter.Paint(&screen, RenderScale());
    Picture picture = screen.Read();
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

float Renderer::RenderScale() {
    return renderSettings->scale;
}

void Renderer::SetRenderScale(float scale) {
    renderSettings->scale = Math::Clamp(scale, LeastRenderScale, 1);
}

}
