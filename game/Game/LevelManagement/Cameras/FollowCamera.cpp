#include "game/Game/LevelManagement/Cameras/FollowCamera.h"

#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/VisionTarget.h"

#include "engine/Core/Time/Time.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/ViewCover.h"
#include "game/Core/Actors/PlayerPositionProvider.h"
#include "game/Core/Events/LevelEvents.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(FollowCamera, Component);
ENGINE_TYPE(AxisFollower, Component);

namespace {

/// The depth of the tracked point ahead of the cat when the cat is kept in the middle.
constexpr float CenteredTrackDepth = 3.1f;
/// What the bounds reach past the last place that the view may show.
constexpr float BoundsMargin = 12;
/// The top of the far end's walls and arch, and the near edge of the floor's trim: what the view frames on the floor.
constexpr float FarEdgeHeight = 2.5f;
constexpr float NearEdgeZ = -1.5f;
/// What the far end keeps between itself and a strip over the view, as a share of the screen's height, and the most
/// that the view goes on for that.
constexpr float CoverMargin = 0.02f;
constexpr float MaxCoverSlide = 20;
/// The share of the way that the view goes in a second, roughly, as it makes room for a column over its right edge.
constexpr float CoverEasing = 6;

/// How high a point stands in a view from that place, as a share of its height from the bottom.
float HeightInView(const Lens& lens, float aspect, Vec3 eye, Quat rotation, Vec3 point) {
    const Vec3 seen = glm::inverse(rotation) * (point - eye);
    return (seen.y / seen.z - lens.Middle(aspect).y) / lens.Spread(aspect).y / 2 + 0.5f;
}

/// The z between the two at which `rises`, which grows with z, crosses 0; the nearer end when it does not.
float ZWhereZero(float from, float to, const std::function<float(float)>& rises) {
    if (rises(to) <= 0) return to;
    if (rises(from) >= 0) return from;
    for (int step = 0; step < 40; ++step) {
        const float middle = (from + to) / 2;
        (rises(middle) < 0 ? from : to) = middle;
    }
    return from;
}

}

void FollowCamera::Describe(TypeBuilder<FollowCamera>& type) {
    type.Field("defaultVirtualCamera", &FollowCamera::defaultVirtualCamera)
        .Field("focusedVirtualCamera", &FollowCamera::focusedVirtualCamera)
        .Field("endOfLevel", &FollowCamera::endOfLevel)
        .Field("cameraBoundaries", &FollowCamera::cameraBoundaries)
        .Field("isPlayerCentered", &FollowCamera::isPlayerCentered)
        .Field("bottomBars", &FollowCamera::bottomBars);
}

void FollowCamera::OnCreate() {
    Core::LevelEvents::OnRequestInstantRevivePopUpShow.Subscribe(this, &FollowCamera::FocusOnPlayer);
    Core::LevelEvents::OnInstantReviveLevelRequested.Subscribe(this, &FollowCamera::DeFocusOnPlayer);
    SetCameraBoundaries();
    if (isPlayerCentered) CenterPlayer();
}

void FollowCamera::OnFirstFrame() {
    // A level's template cannot name the cat of the scene it is placed in: a view without a target follows the cat.
    const Ref<Player> cat = Player::Instance();
    if (!cat) return;
    for (const Ref<VirtualCamera>& view : {defaultVirtualCamera, focusedVirtualCamera})
        if (view && !view->follow) view->follow = &cat->GetTransform();
}

void FollowCamera::SetCameraBoundaries() {
    if (!endOfLevel || !cameraBoundaries) return;
    const Vec3 size = cameraBoundaries->Size();
    const float depth = 2 * endOfLevel->Position().z - LevelEndCameraLimit + BoundsMargin;
    cameraBoundaries->SetSize({size.x, size.y, depth});
    const float middle = cameraBoundaries->GetTransform().Position().z;
    _backLimit = middle - depth / 2;
    _levelLimit = _forwardLimit = middle + depth / 2;
    _framedFor.reset();
}

void FollowCamera::OnLateFrame() {
    if (!endOfLevel || !cameraBoundaries || !defaultVirtualCamera) return;
    const float cover = ViewCover::Reach(ECoveredEdge::Right) / Screen::Size().x;
    const float side = defaultVirtualCamera->lens.rightCover;
    const float eased =
        std::abs(cover - side) < 0.002f ? cover : side + (cover - side) * std::min(1.0f, Time::Delta() * CoverEasing);
    for (const Ref<VirtualCamera>& view : {defaultVirtualCamera, focusedVirtualCamera})
        if (view) view->lens.rightCover = eased;
    const std::tuple shape(Screen::Aspect(), ViewCover::TopReach(), eased);
    if (std::exchange(_framedFor, shape) == shape) return;
    const float limit = ForwardLimit(std::get<0>(shape), std::get<1>(shape));
    if (std::abs(limit - _forwardLimit) > 0.01f) SetForwardLimit(limit);
}

float FollowCamera::ForwardLimit(float aspect, float coverReach) const {
    const Lens& lens = defaultVirtualCamera->lens;
    const Quat rotation = defaultVirtualCamera->GetTransform().Rotation();
    const Vec3 end = endOfLevel->Position();
    const float eyeHeight = cameraBoundaries->GetTransform().Position().y;
    const Vec3 farEdge(end.x, FarEdgeHeight, end.z);
    const Vec3 nearEdge(end.x, 0, NearEdgeZ);
    const auto height = [&](float z, Vec3 point, float onAspect) {
        return HeightInView(lens, onAspect, {end.x, eyeHeight, z}, rotation, point);
    };

    // The level's own limit leaves the far end this high on a view of the lens's own shape, under the top bar. A
    // taller view, which grows upwards, stops sooner, so that the far end stands no higher, and a short level no
    // lower than midway between the top and the bars at the bottom.
    // A column over the right edge leaves the lens its own shape on a wider screen.
    const float narrowest = lens.minAspect > 0 ? lens.minAspect / (1 - lens.rightCover) : aspect;
    const float top = height(_levelLimit, farEdge, narrowest);
    float limit = _levelLimit;
    if (aspect < narrowest) {
        const float bottom = bottomBars * aspect;
        const float level =
            ZWhereZero(_backLimit, _levelLimit, [&](float z) { return top - height(z, farEdge, aspect); });
        const float midway = ZWhereZero(_backLimit, _levelLimit, [&](float z) {
            return (top - height(z, farEdge, aspect)) - (height(z, nearEdge, aspect) - bottom);
        });
        limit = std::max(level, midway);
    }
    // A strip over the top of the view lets the view go on, past the level's end if need be, until the far end
    // stands below it.
    if (coverReach > 0) {
        const float below = 1 - coverReach / Screen::Size().y - CoverMargin;
        limit = ZWhereZero(limit, limit + MaxCoverSlide, [&](float z) { return below - height(z, farEdge, aspect); });
    }
    return limit;
}

void FollowCamera::SetForwardLimit(float limit) {
    _forwardLimit = limit;
    const Vec3 size = cameraBoundaries->Size();
    cameraBoundaries->SetSize({size.x, size.y, limit - _backLimit});
    Transform& box = cameraBoundaries->GetTransform();
    box.SetPosition({box.Position().x, box.Position().y, (limit + _backLimit) / 2});
}

void FollowCamera::CenterPlayer() {
    if (defaultVirtualCamera) defaultVirtualCamera->framing.offset.z = CenteredTrackDepth;
}

void FollowCamera::FocusOnPlayer() {
    if (focusedVirtualCamera) focusedVirtualCamera->GetEntity().SetActive(true);
    if (defaultVirtualCamera) defaultVirtualCamera->GetEntity().SetActive(false);
}

void FollowCamera::DeFocusOnPlayer() {
    if (defaultVirtualCamera) defaultVirtualCamera->GetEntity().SetActive(true);
    if (focusedVirtualCamera) focusedVirtualCamera->GetEntity().SetActive(false);
}

void AxisFollower::Describe(TypeBuilder<AxisFollower>& type) {
    type.Field("followX", &AxisFollower::followX)
        .Field("followY", &AxisFollower::followY)
        .Field("followZ", &AxisFollower::followZ)
        .Field("_target", &AxisFollower::_target);
}

Ref<VisionTarget> AxisFollower::Target() {
    if (!_target) _target = VisionTarget::Instance();
    return _target;
}

void AxisFollower::OnPhysicsStep() {
    if (!followX && !followY && !followZ) return;
    const Ref<VisionTarget> target = Target();
    if (!target) return;
    const Vec3 to = target->GetTransform().Position();
    Vec3 at = GetTransform().Position();
    if (followX) at.x = to.x;
    if (followY) at.y = to.y;
    if (followZ) at.z = to.z;
    GetTransform().SetPosition(at);
}

}
