/*
 * Registers the loaded level's camera objects in the shared slots of LevelCameraModel, where code
 * such as the camera tour finds them. Each registering component here fills its slot in OnCreate
 * and gives it up in OnDestroy through Forget. LevelCam also switches its camera with the pet-care
 * panel, and LookAtCamera takes its direction from the registered level camera.
 */
#include "game/Game/LevelManagement/Cameras/LevelCameras.h"

#include "engine/Core/Log.h"
#include "game/Game/LevelManagement/Cameras/ForeshadowCamera.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LevelCam, Component);
ENGINE_TYPE(VirtualLevelCamera, Component);
ENGINE_TYPE(ForeshadowTarget, Component);
ENGINE_TYPE(LookAtCamera, Component);

namespace {

/// Forgets `self` only if it is still the registered one: a later level's object may have taken the place.
template <class T> void Forget(Ref<T> registered, const T& self, void (*set)(Ref<T>)) {
    if (registered.Get() == &self) set(nullptr);
}

}

void LevelCam::Describe(TypeBuilder<LevelCam>& type) {
    type.Field("cam", &LevelCam::cam).Field("cineBrain", &LevelCam::cineBrain);
}

void LevelCam::OnCreate() {
    // The last one created holds the slot, replacing whatever was registered before.
    LevelCameraModel::SetLevelCamera(this);
}

void LevelCam::OnEnable() {
    PetCare::PetCareEvents::OnPetCarePanelShow.SubscribeWhileEnabled(this, &LevelCam::HideForPanel);
    PetCare::PetCareEvents::OnPetCarePanelHide.SubscribeWhileEnabled(this, &LevelCam::MoveToInitialPosition);
}

void LevelCam::OnDestroy() {
    Forget(LevelCameraModel::LevelCamera(), *this, &LevelCameraModel::SetLevelCamera);
}

// Turns off only the camera and not this component, whose subscriptions last while it is enabled
// and which must still hear the panel close.
void LevelCam::HideForPanel() {
    if (cam) cam->SetEnabled(false);
}

// Moves nothing: it only turns the camera back on.
void LevelCam::MoveToInitialPosition() {
    if (cam) cam->SetEnabled(true);
}

void VirtualLevelCamera::Describe(TypeBuilder<VirtualLevelCamera>&) {}

void VirtualLevelCamera::OnCreate() {
    LevelCameraModel::SetVirtualLevelCamera(this);
}

void VirtualLevelCamera::OnDestroy() {
    Forget(LevelCameraModel::GetVirtualLevelCamera(), *this, &LevelCameraModel::SetVirtualLevelCamera);
}

void ForeshadowTarget::Describe(TypeBuilder<ForeshadowTarget>&) {}

void ForeshadowTarget::OnCreate() {
    LevelCameraModel::SetForeshadowTarget(this);
}

void ForeshadowTarget::OnDestroy() {
    Forget(LevelCameraModel::GetForeshadowTarget(), *this, &LevelCameraModel::SetForeshadowTarget);
}

void LookAtCamera::Describe(TypeBuilder<LookAtCamera>&) {}

// Looks the camera up once per enabling, so a level camera that registers afterwards is not
// noticed until this is enabled again.
void LookAtCamera::OnEnable() {
    const Ref<LevelCam> levelCam = LevelCameraModel::LevelCamera();
    _levelCam = levelCam ? &levelCam->GetTransform() : nullptr;
    if (!_levelCam) Log::Error("No level camera found. Please tag your camera as 'MainCamera'.");
}

void LookAtCamera::OnLateFrame() {
    if (!_levelCam) return;
    // Takes the camera's direction instead of aiming at its position, so labels in different
    // places all stay parallel to one another.
    GetTransform().SetRotation(Math::LookRotation(_levelCam->Forward()));
}

// The position is overwritten even on failure, and a target may itself stand at zero, so callers
// have to go by the result.
bool LevelCameraModel::TryGetTargetPosition(Vec3& position) {
    const Ref<ForeshadowTarget> target = GetForeshadowTarget();
    position = target ? target->GetTransform().Position() : Vec3(0);
    return static_cast<bool>(target);
}

}
