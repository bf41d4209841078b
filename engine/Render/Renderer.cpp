#include "engine/Render/Renderer.h"

#include "engine/App/Window.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/MergedScenery.h"
#include "engine/Render/Gl/Device.h"
#include "engine/Render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int PictureSamples = 4;
constexpr float LeastRenderScale = 0.1f;
constexpr Color EmptyScreen{0, 0, 0};

/// What is kept from one drawn frame to the next.
class FramePainter {
public:
    /// Into the window for null.
    void Paint(const Framebuffer* screen, float scale);
    void WarmUp();

private:
    void PaintTexture(const RenderTexture& texture, std::span<const Ref<Camera>> cameras, Color empty, int samples);
    void PaintCameras(std::span<const Ref<Camera>> cameras, Color empty);
    void PaintCamera(const Camera& camera);
    void CoverScreenWith(const Texture& texture);

    Device _device;
    MergedScenery _scenery;
    DrawList _list;
    Overlay _overlay;
    RenderTexture _scaledScreen;
};

struct RenderSettings {
    float scale = 1;
};

Global<FramePainter> framePainter;
Global<RenderSettings> renderSettings;

void FramePainter::Paint(const Framebuffer* screen, float scale) {
    const int samples = screen ? screen->Samples() : Device::WindowSamples();
    _scenery.Update();
    _device.Copies().Sweep();
    _overlay.Clear();

    const std::vector<Ref<Camera>> all = Camera::All();
    std::span cameras(all);
    size_t filmed = 0;
    while (filmed < cameras.size() && cameras[filmed]->target) ++filmed;
    const std::span filming = cameras.first(filmed);
    cameras = cameras.subspan(filmed);

    if (scale < 1) {
        _scaledScreen.width = Math::RoundToInt(Screen::Size().x * scale);
        _scaledScreen.height = Math::RoundToInt(Screen::Size().y * scale);
        PaintTexture(_scaledScreen, std::exchange(cameras, {}), EmptyScreen, samples);
        CoverScreenWith(_scaledScreen);
    }
    _device.Target(screen);
    PaintCameras(cameras, EmptyScreen);
    Renderer::OnOverlay.Notify(_overlay);

    // A camera films only what the overlay shows of it in this frame.
    for (size_t i = 0; i < filming.size(); ++i) {
        const RenderTexture& film = *filming[i]->target;
        const auto shows = [&](const Overlay::Batch& batch) { return batch.texture.Get() == &film; };
        if (std::ranges::any_of(_overlay.Batches(), shows))
            PaintTexture(film, filming.subspan(i, 1), Color{0, 0, 0, 0}, samples);
    }
    _device.Target(screen);
    _device.Draw(_overlay);
}

void FramePainter::WarmUp() {
    _device.Target(nullptr);
    _device.WarmUpNext();
}

void FramePainter::PaintTexture(const RenderTexture& texture, std::span<const Ref<Camera>> cameras, Color empty,
                                int samples) {
    const Framebuffer& framebuffer = _device.Copies().FramebufferOf(texture, samples);
    _device.Target(&framebuffer);
    PaintCameras(cameras, empty);
    framebuffer.Resolve();
}

void FramePainter::PaintCameras(std::span<const Ref<Camera>> cameras, Color empty) {
    // A camera with a background hides all before it.
    for (size_t i = cameras.size(); i-- > 1;) {
        if (!cameras[i]->background) continue;
        cameras = cameras.subspan(i);
        break;
    }
    _device.Clear(cameras.empty() ? empty : cameras.front()->background.value_or(empty));
    for (const Ref<Camera>& camera : cameras) {
        if (camera != cameras.front()) _device.Clear(std::nullopt);
        PaintCamera(*camera);
    }
}

void FramePainter::PaintCamera(const Camera& camera) {
    _list.Start(camera);
    _scenery.Draw(_list, camera.cullingMask);
    for (const Ref<Drawable>& drawable : Drawable::All())
        if (camera.cullingMask.Contains(drawable->GetEntity().GetLayer()))
            Guarded(drawable.Get(), [&] { drawable->Draw(_list); });
    _list.Sort();
    _device.Draw(_list, camera.WorldToClip());
}

void FramePainter::CoverScreenWith(const Texture& texture) {
    const Vec2 size = Screen::Size();
    _overlay.AddQuad(&texture, {{{{0, 0}, {0, 1}}, {{0, size.y}, {0, 0}}, {size, {1, 0}}, {{size.x, 0}, {1, 1}}}});
}

FramePainter& RequirePainter() {
    if (!Window::HasContext()) throw std::logic_error("There is nothing to draw with: open a window first");
    return *framePainter;
}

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
