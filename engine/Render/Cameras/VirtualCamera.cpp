/*
 * Keeps a list of the running virtual cameras, from which the best for a set of layers is picked,
 * and moves each one after its target. OnEnable and OnDisable maintain the list. Track eases the
 * transform towards RestingPlace, while Snap goes there at once and records which target it went
 * to.
 */
#include "engine/Render/Cameras/VirtualCamera.h"

#include "engine/Physics/Collider.h"

namespace Engine {

ENGINE_TYPE(VirtualCamera, Component);

namespace {

/// The share of its lag that a camera still has after its damping time.
constexpr float LagAfterDamping = 0.01f;

Global<std::vector<Ref<VirtualCamera>>> runningVirtualCameras;

}

void Framing::Describe(TypeBuilder<Framing>& type) {
    type.Field("offset", &Framing::offset).Field("distance", &Framing::distance).Field("damping", &Framing::damping);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("lens", &VirtualCamera::lens)
        .Field("follow", &VirtualCamera::follow)
        .Field("framing", &VirtualCamera::framing)
        .Field("bounds", &VirtualCamera::bounds)
        .Field("blendSeconds", &VirtualCamera::blendSeconds);
}

Ref<VirtualCamera> VirtualCamera::Best(LayerMask layers) {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : *runningVirtualCameras)
        if (layers.Contains(camera->GetEntity().GetLayer()) && (!best || camera->priority >= best->priority))
            best = camera;
    return best;
}

void VirtualCamera::Track(float seconds) {
    if (!follow) return;
    // A new target is jumped to, since easing would sweep the camera across the space between the
    // two.
    if (_tracked != follow) return Snap();

    const Vec3 rest = RestingPlace();
    Vec3 lag = GetTransform().Position() - rest;
    // Powers make the result independent of how time is cut into steps: with a damping of 0.5, a
    // step of 0.25 leaves 0.1 of the lag, and two leave 0.01. Zero damping leaves none, and is
    // never divided by.
    for (int axis = 0; axis < 3; ++axis)
        lag[axis] *= framing.damping[axis] > 0 ? std::pow(LagAfterDamping, seconds / framing.damping[axis]) : 0;
    GetTransform().SetPosition(rest + lag);
}

void VirtualCamera::Snap() {
    _tracked = follow;
    if (follow) GetTransform().SetPosition(RestingPlace());
}

void VirtualCamera::OnEnable() {
    runningVirtualCameras->push_back(this);
}

void VirtualCamera::OnDisable() {
    // This keeps the others in order, on which Best relies to settle ties.
    std::erase(*runningVirtualCameras, this);
}

Vec3 VirtualCamera::RestingPlace() const {
    const Vec3 place = follow->Position() + framing.offset - GetTransform().Forward() * framing.distance;
    return bounds ? bounds->GetBounds().ClosestPoint(place) : place;
}

}
