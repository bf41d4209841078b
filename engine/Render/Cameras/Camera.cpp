/*
 * Turns a lens and a transform into projections between the world and the screen. The lens works
 * in slopes, offsets at a distance of 1, given as a half size and a middle. The matrix, the point
 * conversions and the rays all use these same two values, so a change to one conversion has to be
 * matched in the others. Running cameras add themselves to a shared list when enabled and leave it
 * when disabled.
 */
#include "engine/Render/Cameras/Camera.h"

#include "engine/Render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ENGINE_TYPE(Camera, Component);

namespace {

Global<std::vector<Ref<Camera>>> runningCameras;

}

void Lens::Describe(TypeBuilder<Lens>& type) {
    type.Field("fieldOfView", &Lens::fieldOfView)
        .Field("minAspect", &Lens::minAspect)
        .Field("growsUp", &Lens::growsUp)
        .Field("rightCover", &Lens::rightCover)
        .Field("near", &Lens::near)
        .Field("far", &Lens::far);
}

Lens Lens::Lerp(const Lens& from, const Lens& to, float t) {
    // The values follow the order in which the fields are declared. A flag cannot be blended, so
    // it flips halfway.
    return {Math::Lerp(from.fieldOfView, to.fieldOfView, t),
            Math::Lerp(from.minAspect, to.minAspect, t),
            t < 0.5f ? from.growsUp : to.growsUp,
            Math::Lerp(from.rightCover, to.rightCover, t),
            Math::Lerp(from.near, to.near, t),
            Math::Lerp(from.far, to.far, t)};
}

Vec2 Lens::Spread(float aspect) const {
    // Only the uncovered width counts as the frame, so `rightCover` has to stay below 1 for the
    // division that follows.
    const float framed = aspect * (1 - rightCover);
    // With nothing covered, aspect 0.5 and `minAspect` 1 double the height, which keeps the width
    // that an aspect of 1 would show. The 1 stops a wide target from shrinking the view.
    const float halfHeight = std::tan(fieldOfView * Math::DegreesToRadians / 2) * std::max(1.0f, minAspect / framed);
    return {halfHeight * aspect, halfHeight};
}

Vec2 Lens::Middle(float aspect) const {
    const Vec2 spread = Spread(aspect);
    // With a cover of 0.25 the view runs from -0.75 to 1.25 half widths, so the uncovered three
    // quarters centre on the axis. Growing upwards, the middle rises by just the added half
    // height, which holds the bottom edge still.
    return {spread.x * rightCover, growsUp ? spread.y - std::tan(fieldOfView * Math::DegreesToRadians / 2) : 0};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("lens", &Camera::lens)
        .Field("background", &Camera::background)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("target", &Camera::target)
        .Field("order", &Camera::order);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = *runningCameras;
    // False sorts before true, so cameras with a target come first. Sorting a copy leaves the list
    // in the order of enabling, which `Main` goes by, and equal cameras keep that order too.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : *runningCameras)
        if (camera->HasTag("MainCamera")) return camera;
    return {};
}

Vec2 Camera::TargetSize() const {
    return target ? Vec2(target->Size()) : Screen::Size();
}

Mat4 Camera::WorldToClip() const {
    const Vec2 spread = lens.Spread(Aspect());
    // A view off its axis is the view about its middle, slid across the screen.
    Mat4 offAxis(1);
    // The offset sits in the column that is multiplied by w, so after the perspective division it
    // is the same shift at every depth.
    offAxis[3] = Vec4(-lens.Middle(Aspect()) / spread, 0, 1);
    const Mat4 projection = offAxis * glm::perspectiveLH_NO(2 * std::atan(spread.y), Aspect(), lens.near, lens.far);
    // Applied from right to left: the world moves by minus the camera's position, turns by its
    // inverse rotation, and is then projected.
    return glm::translate(projection * glm::mat4_cast(glm::inverse(GetTransform().Rotation())),
                          -GetTransform().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    // A point level with the camera has no slope to divide out, so it is given the centre at
    // distance 0.
    if (seen.z == 0) return {0.5f, 0.5f, 0};
    return {(Vec2(seen) / seen.z - lens.Middle(Aspect())) / lens.Spread(Aspect()) / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(TargetSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Undoes `WorldToViewport` step by step. The z scales a vector whose forward part is 1, so it
    // is depth along the axis, not distance from the eye.
    const Vec2 slope = (Vec2(point) / TargetSize() * 2.0f - 1.0f) * lens.Spread(Aspect()) + lens.Middle(Aspect());
    return GetTransform().Position() + GetTransform().Rotation() * (Vec3(slope, 1) * point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 eye = GetTransform().Position();
    return {eye, glm::normalize(ScreenToWorld(Vec3(point, 1)) - eye)};
}

void Camera::OnEnable() {
    runningCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*runningCameras, this);
}

}
