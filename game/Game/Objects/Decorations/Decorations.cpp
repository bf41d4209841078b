/*
 * Gives decorations four small behaviours that work independently of each other: a knock, a spin,
 * a one-time tip-over signal and a texture blink. Engine callbacks drive them, except for the
 * knock, which waits for a caller to pass the bullet's direction.
 */
#include "game/Game/Objects/Decorations/Decorations.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/QuestSignals.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(DecorationBulletHit, Component);
ENGINE_TYPE(Turntable, Component);
ENGINE_TYPE(TipOverChecker, Component);
ENGINE_TYPE(TextureChanger, Component);

void DecorationBulletHit::Describe(TypeBuilder<DecorationBulletHit>& type) {
    type.Field("rb", &DecorationBulletHit::rb);
}

void DecorationBulletHit::OnFirstFrame() {
    if (!rb) rb = GetComponent<RigidBody>();
}

void DecorationBulletHit::DecorationHitByBullet(Vec3 bulletDir) {
    if (!rb) return;
    // The blast is centred one bulletDir behind the object. With the object at the origin and a
    // direction of (0, 0, 1), the centre is (0, 0, -1), so the push goes towards positive z.
    rb->AddExplosionForce(15, GetTransform().Position() - bulletDir, 2, 0.1f, EForceMode::Impulse);
}

void Turntable::Describe(TypeBuilder<Turntable>& type) {
    type.Field("speed", &Turntable::speed);
}

void Turntable::OnFrame() {
    // Frame time plays no part: at a speed of 10, a full turn takes 36 frames.
    GetTransform().Rotate({0, speed, 0});
}

void TipOverChecker::Describe(TypeBuilder<TipOverChecker>& type) {
    type.Field("_selfTransform", &TipOverChecker::_selfTransform);
}

void TipOverChecker::OnCreate() {
    if (!_selfTransform) _selfTransform = GetTransform();
}

void TipOverChecker::OnLateFrame() {
    // The y of the up axis is 1 when upright and falls with the cosine of the tilt, so 0.3 is
    // reached at about 73 degrees. Standing it up again does not rearm the signal.
    if (_isTippedOver || !_selfTransform || _selfTransform->Up().y > 0.3f) return;
    _isTippedOver = true;
    Velmor::Core::SignalBus<Core::TipPlantSignal>::Dispatch();
}

void TextureChanger::Describe(TypeBuilder<TextureChanger>& type) {
    type.Field("texture1", &TextureChanger::texture1)
        .Field("texture2", &TextureChanger::texture2)
        .Field("repeatRate", &TextureChanger::repeatRate)
        .Field("isTexture1", &TextureChanger::isTexture1);
}

void TextureChanger::OnFirstFrame() {
    _renderer = GetComponent<MeshRenderer>();
    if (!_renderer) return Log::Error("Renderer component not found!");
    if (!texture1 || !texture2) return Log::Error("Textures are not set!");
    Run(Flip());
}

Routine TextureChanger::Flip() {
    // The flag names the texture now showing. If it starts true, texture2 appears at once, and
    // texture1 follows after repeatRate seconds.
    while (_renderer) {
        _renderer->OwnMaterial().texture = isTexture1 ? texture2 : texture1;
        isTexture1 = !isTexture1;
        co_await Seconds(repeatRate);
    }
}

}
