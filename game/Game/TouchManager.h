#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::Game {

/// Where the finger, or the mouse, last was on the screen, and whether it is down. One serves the whole game.
class TouchManager final : public Velmor::Core::SingletonBehaviour<TouchManager> {
public:
    static void Describe(Engine::TypeBuilder<TouchManager>& type);

    /// In pixels from the bottom left.
    Engine::Vec2 Position() const { return _position; }
    void SetPosition(Engine::Vec2 position) { _position = position; }
    bool IsTouchPressed() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Vec2 _position{0};
};

}
