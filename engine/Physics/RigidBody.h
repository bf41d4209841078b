#pragma once

#include "engine/Physics/Collider.h"
#include "engine/Physics/Simulation/PoseBlender.h"

namespace Engine {

enum class EForceMode {
    Force,          ///< Acts for one physics step.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Acts at once.
    VelocityChange, ///< The same, whatever the mass.
};
ENGINE_ENUM(EForceMode, Force, Acceleration, Impulse, VelocityChange);

/// Some of the world's axes, written as their letters: "y", "xz".
struct FrozenAxes {
    Vec3 freedom{1}; ///< 0 for an axis that is frozen, otherwise 1.

    void Read(const Json& from);
    Json Write() const;
};

/// Moves its entity by forces and collisions, with the colliders on and below it as its shape. To place a body, write
/// its transform, at any time. A physics step sees the transform as it is simulated, and a frame sees it interpolated.
/// A body that has rested for a while sleeps, and costs nothing, until something moves against it, code places or
/// pushes it, or it is made kinematic and back.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    /// A kinematic body moves only by its transform. It pushes the others and sets off triggers.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    float Mass() const { return mass; }
    bool IsAsleep() const;

    // A kinematic body ignores all of these, and a frozen axis its share of them.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 value);
    /// Degrees a second about each of the world's axes.
    Vec3 AngularVelocity() const { return _spin * Math::RadiansToDegrees; }
    void SetAngularVelocity(Vec3 degrees);
    void AddForce(Vec3 force, EForceMode mode = EForceMode::Force);
    /// Pushes the body's nearest point away from `origin`, with a force that fades to nothing at `radius`.
    /// `upwardsModifier` lowers the origin for the direction alone, which lifts the body.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                           EForceMode mode = EForceMode::Force);

    void OnFieldsChanged() override;

private:
    friend class Collider;
    friend class ContactSolver;
    friend class PhysicsWorld;

    /// The mass is taken to fill the box around the solid colliders evenly.
    struct MassSpread {
        Vec3 center;  ///< In the world.
        Vec3 inertia; ///< About the body's own axes.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnEntityChanged() override;
    void OnPhysicsStep() override { _blender.BeginStep(GetTransform()); }

    void ReassignColliders() const;
    void Wake() { _restingSteps = 0; }
    /// After a step: counts the steps in which it hardly moved, and stills it when it falls asleep.
    void NoteRest();
    /// These two neither wake it nor keep it awake.
    void HoldVelocity(Vec3 value);
    void SetSpin(Vec3 radians);
    Vec3 VelocityChange(Vec3 force, EForceMode mode) const;
    Vec3 NearestPointTo(Vec3 point) const;
    MassSpread SpreadOfMass() const;
    void ApplyGravityAndDrag();

    float mass = 1;
    float drag = 0; ///< The share of its velocity that it loses in a second, taken step by step.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    FrozenAxes freezePosition;
    FrozenAxes freezeRotation;
    Vec3 _velocity{0};
    Vec3 _spin{0}; ///< In radians a second.
    int _restingSteps = 0;
    std::vector<Ref<Collider>> _colliders;
    PoseBlender _blender;
};

}
