#pragma once

#include "engine/Input/Input.h"
#include "engine/Ui/Pointer/PointerHandlers.h"

namespace Engine {

/// Turns touches and the wheel into calls of the pointer handlers on the canvases.
class Pointers final : public Object {
public:
    Pointers();

    /// From now until shutdown. The first canvas sees to it.
    static void Start();
    /// The entity that takes a press which lands on `hit`: the nearest with a down, up or click handler.
    static Ref<Entity> PressTarget(Ref<Entity> hit);

private:
    struct Finger {
        PointerEvent event;
        Ref<Entity> pressed;
    };

    void OnTouch(const Touch& touch);
    void OnWheel(Vec2 notches);

    static Finger Press(Vec2 position);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    static void Release(Finger& finger, bool mayClick);

    std::map<int, Finger> _fingers;
};

}
