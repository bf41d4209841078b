#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Ui/Pointer/PointerHandlers.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/Systems/Lighting/LightingSettings.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"

namespace Ostrand::PetCare {

/// Shows the pet room while the care page is open.
class PetRoomsParent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetRoomsParent>& type);

private:
    void OnCreate() override;
    void SetRoomsActive(bool isActive);

    Engine::Ref<Engine::Entity> petRoom2dObject;
    Engine::Ref<Engine::Entity> petRoom3dObject;
};

/// While the room is up: its own light, no banner, and the brush and laser pointer when a care action needs them.
class PetRoomController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetRoomController>& type);

    void EnableBrush();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyLighting();
    void ClearLighting();
    static void SetActive(const Engine::Ref<Engine::Entity>& entity, bool isActive);

    Engine::Ref<Engine::Entity> brushObject;
    Engine::Ref<Engine::Entity> laserPointerObject;
    Core::LightingSettings lightingSettings;
};

/// Looks at the room, or closer at the kitten while the wardrobe is open; furniture that is tried on is seen from the
/// room's view.
class PetRoomCameraController final : public Engine::Component {
public:
    enum class EPetRoomState { Main, Customization };

    static void Describe(Engine::TypeBuilder<PetRoomCameraController>& type);

    void SetCameraPriority(EPetRoomState state);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCustomizationItemSelected(const Customization::CustomizationItemSelectedSignal& signal);

    Engine::Ref<Engine::VirtualCamera> mainViewVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> customizationVirtualViewCamera;
    /// From above, so that the floor shows over the wardrobe's sheet; without one, the room's view.
    Engine::Ref<Engine::VirtualCamera> furnitureViewVirtualCamera;
    bool _isFurnitureShown = false;
};

/// The kitten of the room: it plays the animation of each pet state, turns after the laser dot, shows its dirt and
/// a stink, and foams after a brushing.
class RoomPetParent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RoomPetParent>& type);

    /// The trigger of a state.
    static std::string_view GetKittyStateAnimTrigger(EPetState state);

    /// Called by the animation when a meal has been eaten.
    void FeedingAnimEnd();
    /// Called by the animation when an activity is over.
    void SwitchToHappinessRelatedAnimations();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePetAnimation(EPetState state);
    void SetPetAnimation(EPetState state);
    void HandleOnLaserPositionUpdate(Engine::Vec3 position);
    void HandleOnPlayEnd();
    void HandlePlayAttack();
    void HandleDirtynessChanged(float value, float);
    void HandleBrushingComplete(const PettingResult&);
    void FaceTheCamera();
    Engine::Routine PlayBubbles();

    Engine::Ref<Engine::Animator> kittyAnimator;
    Engine::Ref<Engine::Transform> petTransform;
    float lookAtSpeed = 5;
    std::vector<Engine::Ref<Engine::Entity>> dirtParents;
    /// Where the brush meets each pile, shown with it.
    std::vector<Engine::Ref<Engine::Entity>> dirtSpots;
    Engine::Ref<Engine::ParticleSystem> cleanSuccessParticleSystem;
    Engine::Ref<Engine::Entity> stankParticleSystem;
    Velmor::Audio::Sfx bubbleSfxDefinition;
};

/// The brush of the room: it follows the finger within a rectangle in front of the kitten.
class PetBrush final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetBrush>& type);

    static constexpr float Depth = -3;

    Engine::Vec2 MinPos() const { return minPos; }
    Engine::Vec2 MaxPos() const { return maxPos; }
    bool IsBrushing() const { return _startedBrushing; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void ResetPosition();
    void EndStroke();

    Engine::Ref<Engine::Transform> brushTransform;
    Engine::Ref<Engine::ParticleSystem> particleTransform;
    Engine::Vec2 minPos{-1, 0};
    Engine::Vec2 maxPos{1, 2};
    Engine::Ref<Engine::Collider> brushCollider;
    float brushControlStrength = 12;
    bool _startedBrushing = false;
    bool _isPlaced = false;
};

/// A patch of dirt on the kitten that foams while the brush rubs it.
class DirtSpot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DirtSpot>& type);

    bool IsFoaming() const { return bubblesParticle && bubblesParticle->GetEntity().IsActive(); }

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDisable() override;
    void StopBubbles();

    Engine::Ref<Engine::ParticleSystem> bubblesParticle;
};

/// The laser toy: the finger sweeps its dot from side to side; untouched, it sways.
class LaserPointer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LaserPointer>& type);

    static constexpr float SwayAmplitude = 0.3f;

    void PointLaser();
    void StartDefaultSway();
    void StopDefaultSway();
    void ResetLaserPointer();

private:
    void OnEnable() override;
    void OnFrame() override { PointLaser(); }
    void OnDisable() override { ResetLaserPointer(); }
    void Aim(Engine::Vec3 from);
    Engine::Routine Sway();

    Engine::Ref<Engine::Transform> pointer;
    Engine::Ref<Engine::Transform> target;
    float minXPosition = -1.5f;
    float maxXPosition = 1.5f;
    bool _isPlaying = false;
    Engine::Vec3 _startPosition{0};
    Engine::Quat _pointerStartRotation{1, 0, 0, 0};
    Engine::Vec3 _targetStartPosition{0};
    bool _isStarted = false;
    bool _isDefaultSwayStarted = false;
    Engine::RoutineHandle _sway;
};

/// The kitten's bowl: a meal pours kibble into it, which falls and settles by the engine's physics, and the heap
/// is eaten when the meal ends.
class PetFoodBowl final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetFoodBowl>& type);

    /// Pellets for a meal that brings this much happiness.
    static int PelletsFor(const FeedingData& meal);
    int PelletCount() const { return static_cast<int>(_pellets.size()); }

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    Engine::Routine Pour(int count);
    void Clear();

    Engine::Ref<Engine::Entity> pelletTemplate;
    Engine::Ref<Engine::Transform> spawnPoint;
    Engine::Ref<Engine::Entity> food;
    Velmor::Audio::Sfx pourSfx;
    float spawnInterval = 0.03f;
    std::vector<Engine::Ref<Engine::Entity>> _pellets;
    Engine::RoutineHandle _pour;
};

/// The touch area over the kitten on the care page.
class PettingInputHandler final : public Engine::Component,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::TypeBuilder<PettingInputHandler>&) {}

    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
};

}
