#include "game/Game/Objects/Pushables/Rail.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Physics/RigidBody.h"
#include "game/Game/Objects/Pushables/PushableObject.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(Rail, Component);

void Rail::Describe(TypeBuilder<Rail>& type) {
    type.Field("_relatedObject", &Rail::_relatedObject)
        .Field("_scalable", &Rail::_scalable)
        .Field("_startOffset", &Rail::_startOffset)
        .Field("_endOffset", &Rail::_endOffset);
}

void Rail::OnCreate() {
    if (!_relatedObject || !_scalable) return;
    _relatedObject->SetRelatedRail(*this);
    const float halfWidth = _relatedObject->Width() / 2;
    _minX = halfWidth + _startOffset;
    _maxX = _scalable->LocalScale().x - halfWidth - _endOffset;
}

// After each step of the simulation, so that no frame ever shows the object past an end.
Routine Rail::HoldOnTrack() {
    while (true) {
        co_await PhysicsStep();
        PutBackOnTrack();
    }
}

// The end checks run in this order, so a rail too short for its object leaves the object at the far end.
void Rail::PutBackOnTrack() {
    if (!_relatedObject) return;
    Transform& transform = _relatedObject->GetTransform();
    const Ref<RigidBody> body = _relatedObject->Rigidbody();
    const auto stop = [&] {
        if (body) body->SetVelocity(Vec3(0));
    };
    float x = transform.LocalPosition().x;
    if (x < _minX) {
        stop();
        x = _minX;
        transform.SetLocalPosition({x, 0, 0});
    }
    if (transform.LocalPosition().x > _maxX) {
        stop();
        x = _maxX;
    }
    transform.SetLocalPosition({x, 0, 0});
    // Only the rail's way is free: what pushes across it would otherwise carry the object off and back each step.
    if (body) {
        const Vec3 along = GetTransform().Right();
        body->SetVelocity(along * glm::dot(body->Velocity(), along));
    }
}

}
