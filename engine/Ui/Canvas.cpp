/*
 * Keeps the list of running canvases, sizes overlays to the screen and gives the matrix from the
 * world to pixels. `OnEnable` and `OnDisable` maintain the list, and `All` sorts a copy of it.
 * Mode, reference size and matrix come from the outermost canvas, found by `RootOf`.
 */
#include "engine/Ui/Canvas.h"

#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Graphics/CanvasRenderer.h"
#include "engine/Ui/Pointer/Pointers.h"

namespace Engine {

namespace {

Global<std::vector<Ref<Canvas>>> runningCanvases;

}

ENGINE_TYPE(Canvas, Widget);

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("mode", &Canvas::mode)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("referenceSize", &Canvas::referenceSize)
        .Attribute(ExecutionOrder{-1000}); // So that what is on it finds its rectangle at the real size.
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> canvases = *runningCanvases;
    // False sorts before true, so overlays come last, in front. The sort must be stable: the list
    // is in order of enabling, which decides between equals.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->Mode() == ECanvasMode::Overlay, canvas->sortOrder);
    });
    return canvases;
}

Ref<Canvas> Canvas::RootOf(const Entity& entity) {
    const Ref<Canvas> nearest = entity.GetComponentAbove<Canvas>();
    // The search includes the entity itself, so the recursion has to go on from the parent or it
    // would find the same canvas forever.
    if (!nearest || !nearest->GetEntity().Parent()) return nearest;
    const Ref<Canvas> outer = RootOf(*nearest->GetEntity().Parent());
    return outer ? outer : nearest;
}

float Canvas::ScaleFactor() const {
    // A screen of 2160x4800 over 1080x1920 gives 2 and 2.5. The smaller, 2, still fits both ways.
    const Vec2 ratio = Screen::Size() / RootOf(GetEntity())->referenceSize;
    return std::min(ratio.x, ratio.y);
}

std::optional<Mat4> Canvas::WorldToScreen() const {
    const Canvas& root = *RootOf(GetEntity());
    if (root.mode == ECanvasMode::Overlay) return Mat4(1);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;

    const Transform& place = root.GetTransform();
    const Transform& eye = camera->GetTransform();
    // Behind the eye, the division by w would mirror the canvas onto the screen.
    if (glm::dot(place.Position() - eye.Position(), eye.Forward()) <= 0) return std::nullopt;

    const Vec3 half(Screen::Size() / 2.0f, 1);
    // Takes clip space from -1..1 to pixels: at a width of 1080, half is 540, so -1 lands on 0 and
    // 1 on 1080.
    const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), half), half) * camera->WorldToClip();
    if (root.mode == ECanvasMode::World) return toScreen;
    // Takes out the canvas's own rotation and puts in the camera's. The translations around it
    // make the canvas's position the pivot.
    const Mat4 turn = glm::mat4_cast(eye.Rotation() * glm::inverse(place.Rotation()));
    return glm::translate(glm::translate(toScreen, place.Position()) * turn, -place.Position());
}

void Canvas::OnFieldsChanged() {
    if (IsRunning()) CoverScreen();
}

void Canvas::OnEnable() {
    runningCanvases->push_back(this);
    Pointers::Start();
    CanvasRenderer::Start();
    Screen::OnResized.SubscribeWhileEnabled(this, &Canvas::CoverScreen);
    CoverScreen();
}

void Canvas::OnDisable() {
    std::erase(*runningCanvases, this);
}

void Canvas::CoverScreen() {
    if (mode != ECanvasMode::Overlay || RootOf(GetEntity()) != this) return;
    GetRect().SetAnchor(EAnchor::Center);
    // With the factor 2 on 2160x4800 the size is 1080x2400, which the scale below brings back to
    // the full screen.
    GetRect().SetSizeDelta(Screen::Size() / ScaleFactor());
    GetTransform().SetPosition(Vec3(Screen::Size() / 2.0f, 0));
    GetTransform().SetLocalScale(Vec3(ScaleFactor()));
}

}
