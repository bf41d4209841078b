/*
 * Holds a body's velocity and spin, turns forces into changes of them, and decides when it falls
 * asleep. The public setters wake the body and then go through `HoldVelocity` and `SetSpin`, which
 * drop frozen axes and zero everything for a kinematic body. Gravity calls `HoldVelocity`
 * directly, since waking the body at each step would never let it sleep. Enabling and disabling
 * make the colliders on and below the entity look for their nearest body again.
 */
#include "engine/Physics/RigidBody.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/Simulation/PhysicsWorld.h"

namespace Engine {

namespace {

constexpr std::string_view AxisLetters = "xyz";
/// For spreading the mass of a body whose colliders are flat, or missing.
constexpr Vec3 SmallestBodySize{0.05f};
/// In radians a second. Faster than this, a corner would pass through a floor within one step.
constexpr float FastestSpin = 15;
/// A body slower than both of these, in units and radians a second, for this many steps in a row, falls asleep.
constexpr float RestingSpeed = 0.05f;
constexpr float RestingSpin = 0.1f;
constexpr int StepsToSleep = 25;

float KeptAfterDrag(float drag) {
    // The clamp makes a large drag stop the body rather than reverse it. With a step of 0.02
    // seconds, a drag of 2 keeps 1 - 0.04 = 0.96.
    return Math::Clamp01(1 - drag * Time::PhysicsDelta);
}

}

// Starts with every axis free, so "xz" gives a freedom of (0, 1, 0) whatever was there before.
void FrozenAxes::Read(const Json& from) {
    freedom = Vec3(1);
    for (const char letter : from.AsString()) {
        const size_t axis = AxisLetters.find(letter);
        if (axis == AxisLetters.npos) throw DataError("write axes as their letters, such as \"xz\"", from.where);
        freedom[static_cast<int>(axis)] = 0;
    }
}

Json FrozenAxes::Write() const {
    std::string letters;
    for (int axis = 0; axis < 3; ++axis)
        if (freedom[axis] == 0) letters += AxisLetters[axis];
    return letters;
}

ENGINE_TYPE(RigidBody, Component);

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezePosition", &RigidBody::freezePosition)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Attribute(PhysicsWorld::ComponentOrder);
}

void RigidBody::OnFieldsChanged() {
    // Written as a negation so that a mass that is not a number is refused too.
    if (!(mass > 0)) throw DataError("a body's mass must be above 0; set isKinematic for one that nothing can push");
    SetKinematic(isKinematic);
}

bool RigidBody::IsAsleep() const {
    return !isKinematic && _restingSteps >= StepsToSleep;
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    Wake();
    // Passes the present values through the limits again, since the kinematic flag, or the frozen
    // axes after a change of fields, may now forbid them.
    HoldVelocity(_velocity);
    SetSpin(_spin);
}

void RigidBody::SetVelocity(Vec3 value) {
    Wake();
    HoldVelocity(value);
}

void RigidBody::HoldVelocity(Vec3 value) {
    _velocity = isKinematic ? Vec3(0) : value * freezePosition.freedom;
}

void RigidBody::SetSpin(Vec3 radians) {
    _spin = isKinematic ? Vec3(0) : Math::ClampLength(radians * freezeRotation.freedom, FastestSpin);
}

void RigidBody::SetAngularVelocity(Vec3 degrees) {
    Wake();
    SetSpin(degrees * Math::DegreesToRadians);
}

void RigidBody::AddForce(Vec3 force, EForceMode mode) {
    SetVelocity(_velocity + VelocityChange(force, mode));
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, EForceMode mode) {
    const Vec3 point = NearestPointTo(origin);
    // Full strength at the origin, none at the radius: with radius 4, a point at distance 1 gets
    // 0.75 of the force.
    const float strength = force * Math::InverseLerp(radius, 0, glm::distance(point, origin));
    const MassSpread spread = SpreadOfMass();
    // The two are equal when the origin lies within a solid collider, which leaves no direction,
    // so the centre of mass gives one.
    const Vec3 away = (point == origin ? spread.center : point) - origin + Axis::Up * upwardsModifier;
    const Vec3 change = VelocityChange(Math::Normalized(away) * strength, mode);
    SetVelocity(_velocity + change);

    const Quat rotation = GetTransform().Rotation();
    // `change` is a velocity whatever the mode, so times the mass it is the impulse that acts at
    // `point`.
    const Vec3 twist = glm::cross(point - spread.center, change * mass);
    // The inertia is about the body's own axes, so the twist is turned into them, divided axis by
    // axis, and turned back.
    SetSpin(_spin + rotation * (glm::conjugate(rotation) * twist / spread.inertia));
}

void RigidBody::OnEnable() {
    Wake();
    _blender.Reset(GetTransform());
    PhysicsWorld::Instance().Add(*this);
    ReassignColliders();
}

void RigidBody::OnDisable() {
    _velocity = _spin = Vec3(0);
    PhysicsWorld::Instance().Remove(*this);
    ReassignColliders();
}

void RigidBody::OnEntityChanged() {
    _blender.Reset(GetTransform());
}

void RigidBody::ReassignColliders() const {
    for (const Ref<Collider>& collider : GetEntity().GetComponentsBelow<Collider>())
        if (collider->IsRunning()) collider->FindBody();
}

// With force 10, mass 2 and a step of 0.02 seconds: Force gives 0.1, Acceleration 0.2, Impulse 5
// and VelocityChange 10.
Vec3 RigidBody::VelocityChange(Vec3 force, EForceMode mode) const {
    const bool lastsAStep = mode == EForceMode::Force || mode == EForceMode::Acceleration;
    const bool movesMass = mode == EForceMode::Force || mode == EForceMode::Impulse;
    return force * (lastsAStep ? Time::PhysicsDelta : 1) / (movesMass ? mass : 1);
}

Vec3 RigidBody::NearestPointTo(Vec3 point) const {
    std::optional<SurfacePoint> nearest;
    for (const Ref<Collider>& collider : _colliders) {
        if (collider->IsTrigger()) continue;
        const SurfacePoint candidate = collider->Shape().NearestTo(point);
        if (!nearest || candidate.distance < nearest->distance) nearest = candidate;
    }
    if (!nearest) return GetTransform().Position();
    // A point inside comes back unchanged, which `AddExplosionForce` relies on to notice that
    // case.
    return nearest->distance > 0 ? nearest->point : point;
}

RigidBody::MassSpread RigidBody::SpreadOfMass() const {
    const Vec3 position = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    std::optional<Bounds> filled;
    for (const Ref<Collider>& collider : _colliders) {
        if (collider->IsTrigger()) continue;
        CollisionShape local = collider->Shape();
        // In the body's own frame, the box around all the shapes lines up with the axes that the
        // inertia is given about.
        local.center = glm::conjugate(rotation) * (local.center - position);
        local.rotation = glm::conjugate(rotation) * local.rotation;
        if (filled)
            filled->Include(local.GetBounds());
        else
            filled = local.GetBounds();
    }
    const Bounds box = filled.value_or(Bounds());
    // A body without any size would have an inertia of 0, by which `AddExplosionForce` divides.
    const Vec3 size = glm::max(box.Size(), SmallestBodySize);
    // The inertia of an even box takes the squares of the two other sides. A size of (1, 2, 3) and
    // mass 12 give 14 - (1, 4, 9) = (13, 10, 5).
    return {position + rotation * box.Center(), (glm::dot(size, size) - size * size) * mass / 12.0f};
}

void RigidBody::ApplyGravityAndDrag() {
    if (useGravity) HoldVelocity(_velocity + VelocityChange(Physics::Gravity, EForceMode::Acceleration));
    _velocity *= KeptAfterDrag(drag);
    _spin *= KeptAfterDrag(angularDrag);
}

void RigidBody::NoteRest() {
    const bool isResting = glm::length(_velocity) < RestingSpeed && glm::length(_spin) < RestingSpin;
    // A single faster step starts the count again, and the cap keeps it from growing without end.
    _restingSteps = isResting ? std::min(_restingSteps + 1, StepsToSleep) : 0;
    // Clears the last bit of motion, which would otherwise still be there on waking.
    if (IsAsleep()) _velocity = _spin = Vec3(0);
}

}
