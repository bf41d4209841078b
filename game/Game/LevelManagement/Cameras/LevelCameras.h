#pragma once

#include "engine/Render/Cameras/CameraRig.h"

namespace Ostrand::Game {

class ForeshadowCamera;

/// The level's rendering camera. It stays off while a pet-care panel covers the level.
class LevelCam final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelCam>& type);

    Engine::Ref<Engine::Camera> Cam() const { return cam; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void HideForPanel();
    void MoveToInitialPosition();

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::CameraRig> cineBrain; ///< Blends on its own.
};

/// Marks the level's default virtual camera, which a camera tour switches away from and back to.
class VirtualLevelCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VirtualLevelCamera>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The point of interest that a camera tour flies to.
class ForeshadowTarget final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ForeshadowTarget>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Keeps a label or sprite of the level facing the way the level camera looks.
class LookAtCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LookAtCamera>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::Transform> _levelCam;
};

/// Where the loaded level's cameras find each other. Each holds the one of the loaded level, or none.
class LevelCameraModel {
public:
    static Engine::Ref<ForeshadowCamera> GetForeshadowCamera() { return slots->foreshadowCamera; }
    static Engine::Ref<ForeshadowTarget> GetForeshadowTarget() { return slots->foreshadowTarget; }
    static Engine::Ref<LevelCam> LevelCamera() { return slots->levelCamera; }
    static Engine::Ref<VirtualLevelCamera> GetVirtualLevelCamera() { return slots->virtualLevelCamera; }

    static void SetForeshadowCamera(Engine::Ref<ForeshadowCamera> camera) { slots->foreshadowCamera = camera; }
    static void SetForeshadowTarget(Engine::Ref<ForeshadowTarget> target) { slots->foreshadowTarget = target; }
    static void SetLevelCamera(Engine::Ref<LevelCam> camera) { slots->levelCamera = camera; }
    static void SetVirtualLevelCamera(Engine::Ref<VirtualLevelCamera> camera) { slots->virtualLevelCamera = camera; }

    /// The registered target's world position; without one, false and the zero vector.
    static bool TryGetTargetPosition(Engine::Vec3& position);

private:
    struct Slots {
        Engine::Ref<ForeshadowCamera> foreshadowCamera;
        Engine::Ref<ForeshadowTarget> foreshadowTarget;
        Engine::Ref<LevelCam> levelCamera;
        Engine::Ref<VirtualLevelCamera> virtualLevelCamera;
    };

    static inline Engine::Global<Slots> slots;
};

}
