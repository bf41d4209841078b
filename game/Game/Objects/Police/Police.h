#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Scene/Component.h"
#include "game/Core/Actors/IPolice.h"
#include "game/Game/Objects/Police/VisionCone/PoliceVisionData.h"

namespace Engine {

class Animator;
class Collider;
class Image;
class RigidBody;

}

namespace Ostrand::Game {

class PoliceAnimationController;
class PoliceInfinitRotationController;
class PoliceMovementController;
class PolicePointMoveController;
class PoliceStateMachine;
class PoliceVision;

/// `None` walks by points too.
enum class PoliceActionType { None = 0, PointMovement = 1, InfinitRotation = 2, Still = 3 };
ENGINE_ENUM(PoliceActionType, None, PointMovement, InfinitRotation, Still);

/// How the guard's cone is drawn on the floor: the vision's own mesh, or the outline worked out on the graphics card.
enum class EPoliceConeDrawing { Mesh, Compute };
ENGINE_ENUM(EPoliceConeDrawing, Mesh, Compute);

/// A guard: it patrols, watches with its cone and, in its default state, tries every third frame to catch the cat.
class Police final : public Engine::Component, public Core::IPolice {
public:
    static void Describe(Engine::TypeBuilder<Police>& type);

    Police();
    ~Police() override;

    /// Seconds between a lethal catch and the guard's electrocution.
    static constexpr float killAnimationDelay = 0.8f;

    bool IsDead() const;
    bool IsTargetedByRocketAbility() const override { return isTargetedByRocketAbility; }
    void SetTargetedByRocketAbility(bool isTargeted) override { isTargetedByRocketAbility = isTargeted; }
    Engine::Transform& GetPoliceTransform() const override { return GetTransform(); }

    void CatchPlayer();
    void CatchLethalCat();
    void SetElectrocuted(float delayInSeconds);
    void GetShot();
    void Die();
    void GetStunned(float duration) override;
    /// Back to patrolling, after the cat it caught was revived on the spot.
    void ResetPolice();
    void ResumeCurrentAction();
    /// A guard that waits at its first point leaves it at once.
    void OnboardingForceMove();
    void UpdateAction();

    PoliceVisionData VisionData() const { return _visionData; }
    Engine::Ref<Engine::RigidBody> Rb() const { return rb; }
    Engine::Ref<Engine::Collider> Collider() const { return col; }
    PoliceActionType ActionType() const { return policeActionType; }
    Engine::Ref<PoliceVision> Vision() const { return policeVision; }
    Engine::Ref<PolicePointMoveController> PointMoveController() const { return pointMoveController; }
    Engine::Ref<PoliceInfinitRotationController> PoliceInfiniteRotationController() const {
        return policeInfiniteRotationController;
    }
    Engine::Ref<Engine::Animator> Animator() const { return animator; }
    Engine::Ref<Engine::Transform> EyeTr() const { return eyeTr; }
    float MovementSpeed() const { return movementSpeed; }
    float RotationSpeed() const { return rotationSpeed; }
    bool StayOnInitialPos() const { return stayOnInitialPos; }
    float InitialPosStayDuration() const { return initialPosStayDuration; }
    Engine::Ref<Engine::Entity> StunEffect() const { return stunEffect; }
    Engine::Ref<Engine::Entity> StunTimerCanvas() const { return stunTimerCanvas; }
    Engine::Ref<Engine::Image> StunFillImage() const { return stunFillImage; }

    /// Made at start; empty before, or when start-up failed.
    PoliceAnimationController& AnimationController() const { return *policeAnimationController; }
    PoliceMovementController* MovementController() const { return policeMovementController.get(); }
    PoliceStateMachine* StateMachine() const { return _stateMachine.get(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowDrawnCone() const;
    void FinishElectrocution();

    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::Collider> col;
    Engine::Ref<PoliceVision> policeVision;
    PoliceActionType policeActionType = PoliceActionType::PointMovement;
    Engine::Ref<PolicePointMoveController> pointMoveController;
    Engine::Ref<PoliceInfinitRotationController> policeInfiniteRotationController;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> eyeTr;
    float movementSpeed = 1;
    float rotationSpeed = 10;
    bool stayOnInitialPos = false;
    float initialPosStayDuration = 0;
    Engine::Ref<Engine::Entity> stunEffect;
    Engine::Ref<Engine::Entity> stunTimerCanvas;
    Engine::Ref<Engine::Image> stunFillImage;
    bool isTargetedByRocketAbility = false;
    EPoliceConeDrawing coneDrawing = EPoliceConeDrawing::Mesh;
    Engine::Ref<Engine::Entity> computeCone;

    std::unique_ptr<PoliceAnimationController> policeAnimationController;
    std::unique_ptr<PoliceMovementController> policeMovementController;
    std::unique_ptr<PoliceStateMachine> _stateMachine;
    PoliceVisionData _visionData;
    Engine::Tween _electrocution;
};

}
