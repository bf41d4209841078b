#include "game/Game/LevelManagement/Cameras/FollowCamera.h"

#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/VisionTarget.h"

#include "engine/Scene/Scene.h"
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

}

void FollowCamera::Describe(TypeBuilder<FollowCamera>& type) {
    type.Field("defaultVirtualCamera", &FollowCamera::defaultVirtualCamera)
        .Field("focusedVirtualCamera", &FollowCamera::focusedVirtualCamera)
        .Field("endOfLevel", &FollowCamera::endOfLevel)
        .Field("cameraBoundaries", &FollowCamera::cameraBoundaries)
        .Field("isPlayerCentered", &FollowCamera::isPlayerCentered);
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
