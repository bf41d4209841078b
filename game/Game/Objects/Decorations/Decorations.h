#pragma once

#include "engine/Physics/RigidBody.h"
#include "engine/Render/Drawables/MeshRenderer.h"

namespace Ostrand::Game {

/// A loose decoration that a cannon's bullet knocks away.
class DecorationBulletHit final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DecorationBulletHit>& type);

    /// Pushes it along the bullet's way, and lifts it a little.
    void DecorationHitByBullet(Engine::Vec3 bulletDir);

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::RigidBody> rb;
};

/// Spins its entity about its own up axis, by the same angle every frame.
class Turntable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Turntable>& type);

private:
    void OnFrame() override;

    /// Degrees a frame.
    float speed = 10;
};

/// Tells once that a plant was knocked over.
class TipOverChecker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TipOverChecker>& type);

    bool IsTippedOver() const { return _isTippedOver; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::Transform> _selfTransform;
    bool _isTippedOver = false;
};

/// Flips its renderer between two textures, as a blinking screen does.
class TextureChanger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TextureChanger>& type);

private:
    void OnFirstFrame() override;
    Engine::Routine Flip();

    Engine::Ref<Engine::Texture> texture1;
    Engine::Ref<Engine::Texture> texture2;
    float repeatRate = 0.25f;
    Engine::Ref<Engine::MeshRenderer> _renderer; ///< Whose own material shows them.
    bool isTexture1 = true;
};

}
