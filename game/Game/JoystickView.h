#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

class CanvasGroup;
class UiRect;

}

namespace Ostrand::Game {

/// Shows the floating joystick while a finger holds it: a ring about its anchor and a knob under the finger, kept
/// within the ring as the joystick keeps the finger's offset.
class JoystickView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<JoystickView>& type);

private:
    void OnLateFrame() override;
    void Show(Engine::Vec2 anchor, Engine::Vec2 finger, float radius);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::UiRect> ring;
    Engine::Ref<Engine::UiRect> knob;
    /// The ring's radius over the joystick's, so that the knob rests inside the ring's rim.
    float ringScale = 1.4f;
};

}
