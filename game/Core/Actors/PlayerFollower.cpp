/*
 * Moves a follower along a queue of positions that the cat has passed. In each frame `Record` may
 * add the cat's position at the back, and `Follow` walks to the front one or drops it.
 * `SetFollowing` is the one reset: it empties the queue, and puts the follower on the cat when
 * following starts. All followers share one list, from which each works out how far behind it has
 * to stay.
 */
#include "game/Core/Actors/PlayerFollower.h"

#include "engine/Core/Objects/Global.h"
#include "game/Core/Actors/PlayerPositionProvider.h"

#include <algorithm>

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(PlayerFollower, Component);

namespace {

constexpr float WaypointReach = 0.1f;

/// Every follower there is, for their places behind the cat.
Global<std::vector<Ref<PlayerFollower>>> Followers;

/// Empty while only the placeholder is provided.
Ref<IPlayerPositionProvider> ProvidedCat() {
    // The placeholder stands at the origin, so taking it for a cat would pull the followers there.
    const Ref<IPlayerPositionProvider> provided = PlayerPositionProvider::Instance().ProvidedValue();
    return provided == PlayerPositionProvider::Default() ? nullptr : provided;
}

}

void PlayerFollower::Describe(TypeBuilder<PlayerFollower>& type) {
    type.Field("recordInterval", &PlayerFollower::recordInterval)
        .Field("minRecordDistance", &PlayerFollower::minRecordDistance)
        .Field("baseSpeed", &PlayerFollower::baseSpeed)
        .Field("maxSpeedModifier", &PlayerFollower::maxSpeedModifier)
        .Field("turnSpeed", &PlayerFollower::turnSpeed)
        .Field("teleportDistanceMultiplier", &PlayerFollower::teleportDistanceMultiplier)
        .Field("trailRank", &PlayerFollower::trailRank);
}

void PlayerFollower::OnCreate() {
    // Entries of destroyed followers have become null; they are swept out whenever a new one is
    // created.
    std::erase(*Followers, nullptr);
    Followers->emplace_back(this);
}

// The strict comparison leaves out the follower itself and those of equal rank. With ranks 0, 1
// and 2, where rank 1 is not following, rank 2 gets place 1.
int PlayerFollower::PlaceInTrail() const {
    return static_cast<int>(std::ranges::count_if(*Followers, [this](const Ref<PlayerFollower>& other) {
        return other && other->_isFollowing && other->trailRank < trailRank;
    }));
}

// Without a cat the wish is just remembered, and `OnFrame` starts the walk once a cat is provided.
void PlayerFollower::SetFollowEnabled(bool enable) {
    _isEnabled = enable;
    SetFollowing(enable && ProvidedCat());
}

void PlayerFollower::OnFrame() {
    if (!_isEnabled) return;
    const Ref<IPlayerPositionProvider> cat = ProvidedCat();
    if (_isFollowing != static_cast<bool>(cat)) SetFollowing(!_isFollowing);
    if (!_isFollowing) return;

    Record(cat->Position());
    Follow();
}

// Starting requires a provided cat, since it is dereferenced below; callers check that first.
void PlayerFollower::SetFollowing(bool isFollowing) {
    _isFollowing = isFollowing;
    _samples.clear();
    _moveSpeed.Set(0);
    if (!isFollowing) return;

    const IPlayerPositionProvider& cat = *ProvidedCat();
    _lastRecordedPos = cat.Position();
    _recordTimer = 0;
    GetTransform().SetPosition(cat.Position());
    GetTransform().SetRotation(Math::LookRotation(cat.Forward()));
}

void PlayerFollower::Record(Vec3 catPosition) {
    _recordTimer += Time::Delta();
    if (_recordTimer < recordInterval) return;
    // Reset even if the cat has moved too little, so the distance is tested once per interval.
    // With the defaults, a cat at 4 units a second is 0.4, 0.8 and then 1.2 away, and is recorded
    // at the third test.
    _recordTimer = 0;
    if (glm::distance(catPosition, _lastRecordedPos) < minRecordDistance) return;
    _samples.push_back(catPosition);
    _lastRecordedPos = catPosition;
}

void PlayerFollower::Follow() {
    // The newest samples stay unwalked to keep the gap. At place 0 it needs two samples and stops
    // with one left; at place 1 it needs three and stops with two left.
    if (std::ssize(_samples) < 2 + PlaceInTrail()) return _moveSpeed.Set(0);

    const float distance = glm::distance(GetTransform().Position(), _samples.front());
    if (distance > minRecordDistance * teleportDistanceMultiplier)
        SetFollowing(true); // Drops the old path too, which would stay out of reach and make it jump in every frame.
    else if (distance < WaypointReach)
        _samples.pop_front();
    else
        WalkTowards(_samples.front());
}

void PlayerFollower::WalkTowards(Vec3 waypoint) {
    _moveSpeed.Set(1);
    Transform& transform = GetTransform();
    // Taken before the move, which may end exactly on the waypoint and leave no direction to look
    // in.
    const Quat heading = Math::LookRotation(waypoint - transform.Position());
    const float step = baseSpeed * maxSpeedModifier * Time::Delta();
    transform.SetPosition(Math::MoveTowards(transform.Position(), waypoint, step));
    transform.SetRotation(Math::Slerp(transform.Rotation(), heading, turnSpeed * Time::Delta()));
}

}
