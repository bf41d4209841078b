/*
 * Moves the real camera once per frame, in the cameras phase, to wherever the best virtual camera
 * puts it. A step picks the best one, tracks it or switches to it, then passes its view through
 * the blend and writes the result to the transform and lens. With no candidate, the camera stays
 * as it was.
 */
#include "engine/Render/Cameras/CameraRig.h"

#include "engine/Scene/Loop.h"

namespace Engine {

ENGINE_TYPE(CameraRig, Component);

void CameraRig::OnEnable() {
    Loop::On(EPhase::Cameras).SubscribeWhileEnabled(this, &CameraRig::Step);
}

void CameraRig::OnDisable() {
    // With no live camera, the first step after enabling cuts instead of blending from an old
    // place.
    _live = nullptr;
    _blend.reset();
}

void CameraRig::Step() {
    Camera& camera = *GetComponent<Camera>();
    const Ref<VirtualCamera> best = VirtualCamera::Best(camera.cullingMask);
    if (!best) return;
    best == _live ? best->Track(Time::Delta()) : SwitchTo(*best, camera);

    const View view = Blended({best->GetTransform().Position(), best->GetTransform().Rotation(), best->lens});
    GetTransform().SetPosition(view.position);
    GetTransform().SetRotation(view.rotation);
    camera.lens = view.lens;
}

void CameraRig::SwitchTo(VirtualCamera& next, const Camera& camera) {
    _blend.reset();
    // Starts from what the camera shows now, so a switch in the middle of a blend goes on without
    // a jump.
    if (_live) _blend = Blend{{GetTransform().Position(), GetTransform().Rotation(), camera.lens}};
    _live = next;
    next.Snap();
}

CameraRig::View CameraRig::Blended(const View& to) {
    // Time is added before the test, so a `blendSeconds` of 0 ends the blend here and never
    // reaches the division below.
    if (_blend && (_blend->seconds += Time::Delta()) >= _live->blendSeconds) _blend.reset();
    if (!_blend) return to;

    const View& from = _blend->from;
    // Eases in and out: 0.5 of 2 seconds is a quarter of the time, but about 0.16 of the way.
    const float t = Math::SmoothStep(0, 1, _blend->seconds / _live->blendSeconds);
    return {Math::Lerp(from.position, to.position, t), Math::Slerp(from.rotation, to.rotation, t),
            Lens::Lerp(from.lens, to.lens, t)};
}

}
