/*
 * Gives UI tests a canvas of known size and a finger to touch it with. Show builds a canvas from
 * YAML and keeps it in `canvas`, where the other helpers look elements up by name; a name that is
 * not there must not be asked for.
 */
#pragma once

#include "engine/Input/InputQueue.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Layout/Layout.h"
#include "engine/Ui/UiRect.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

// GoogleTest finds this by its name and by the namespace of Rect, and uses it in failure messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    return glm::distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.05f;
}

/// A screen of 1080 x 1920, on which a unit of a canvas is a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        MountGameContent();
        Screen::SetShape({1080, 1920});
    }

    /// `children` is a YAML list in brackets.
    void Show(std::string_view children) {
        canvas = Spawn(fmt::format("{{Canvas: {{}}, children: {}}}", children));
        StepFrames();
    }
    Entity& Named(std::string_view name) const { return *canvas->FindBelow(name); }
    template <class T> T& Get(std::string_view name) const { return *Named(name).GetComponent<T>(); }
    Rect RectOf(std::string_view name) const {
        Layout::Update();
        return Get<UiRect>(name).ScreenRect();
    }

    // Leaves the finger down, so that a test can look before it calls Release. Steps frames + 1
    // times: 4 stops at 0, 1/4, 1/2, 3/4 and the end. `frames` must not be 0, which would divide 0
    // by 0.
    static void Drag(Vec2 from, Vec2 to, int frames = 4) {
        InputQueue::Press(from);
        for (int i = 0; i <= frames; ++i) {
            InputQueue::Move(Math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            StepFrames();
        }
    }
    static void Release() {
        InputQueue::Release(Input::PointerPosition());
        StepFrames();
    }
    static void Tap(Vec2 point) {
        Drag(point, point, 1);
        Release();
    }
    void Tap(std::string_view name) const { Tap(RectOf(name).Center()); }

    static Overlay Painted() {
        Overlay overlay;
        Renderer::FillOverlay(overlay);
        return overlay;
    }

    Ref<Entity> canvas;
};

}
