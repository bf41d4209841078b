/*
 * Flies the view to the level's target and back by switching which of two camera entities is
 * active. OnCreate joins the action queue, and StartAction, once its turn comes, either goes
 * straight to Finish or runs Tour, which ends there too. Finish gives the input back and reports
 * the action done, so each way out has to pass through it.
 */
#include "game/Game/LevelManagement/Cameras/ForeshadowCamera.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/UIEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Game/LevelManagement/Cameras/LevelCameras.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ForeshadowCamera, Component);

void ForeshadowCamera::Describe(TypeBuilder<ForeshadowCamera>& type) {
    type.Field("initialWaitTime", &ForeshadowCamera::initialWaitTime)
        .Field("cameraLerpSpeed", &ForeshadowCamera::cameraLerpSpeed)
        .Field("target", &ForeshadowCamera::target)
        .Field("origin", &ForeshadowCamera::origin)
        .Field("virtualCam", &ForeshadowCamera::virtualCam);
}

void ForeshadowCamera::OnCreate() {
    LevelCameraModel::SetForeshadowCamera(this);
    if (const auto queues = Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>()) queues->AddAction(*this);
}

void ForeshadowCamera::StartAction() {
    Core::UIEvents::OnPlayerInputDisabled();

    const int level = Core::ProgressProviderUtility::MainLevel();
    if (StoredSettings::GetInt(LastShownLevel) == level) return Finish();
    Vec3 point;
    if (!LevelCameraModel::TryGetTargetPosition(point)) return Finish();
    if (target) target->SetPosition(point);
    // Without an origin of its own, the tour starts from the level's default view.
    Ref<Transform> start = origin;
    if (const Ref<VirtualLevelCamera> view = LevelCameraModel::GetVirtualLevelCamera(); !start && view)
        start = &view->GetTransform();
    // Compares squared distance, so 1e-10 stands for a gap of 0.00001 units: a target at the
    // starting point leaves nothing to fly to.
    if (target && start &&
        glm::dot(target->Position() - start->Position(), target->Position() - start->Position()) < 1e-10f)
        return Finish();

    // Stored before the flight rather than after it, so a tour that is cut off does not run again
    // for the same level.
    StoredSettings::SetInt(LastShownLevel, level);
    _isTouring = true;
    Run(Tour());
}

// With the default times the view leaves at 0.5 seconds, turns back at 2 and the tour finishes at
// 3.5, once the way back has had its time.
Routine ForeshadowCamera::Tour() {
    co_await Seconds(initialWaitTime);
    ToggleCameras();
    co_await Seconds(cameraLerpSpeed);
    ToggleCameras();
    co_await Seconds(cameraLerpSpeed);
    Finish();
}

// Flips both cameras, so it relies on one being active and the other not when the tour starts. The
// count is odd while the view is away.
void ForeshadowCamera::ToggleCameras() {
    ++_toggles;
    if (const Ref<VirtualLevelCamera> level = LevelCameraModel::GetVirtualLevelCamera()) {
        Entity& entity = level->GetEntity();
        entity.SetActive(!entity.IsActiveSelf());
    }
    if (virtualCam) virtualCam->SetActive(!virtualCam->IsActiveSelf());
}

void ForeshadowCamera::Finish() {
    _isTouring = false;
    Core::UIEvents::OnPlayerInputEnabled();
    OnActionFinished();
}

void ForeshadowCamera::OnDisable() {
    // A tour that is cut off, as when its level goes away, still gives the view and the input back, and lets the queue
    // go on.
    if (!_isTouring) return;
    // The routine stops first, or it could wake later to switch the cameras and finish a second
    // time.
    StopRoutines();
    if (_toggles % 2 != 0) ToggleCameras();
    Finish();
}

void ForeshadowCamera::OnDestroy() {
    if (LevelCameraModel::GetForeshadowCamera().Get() == this) LevelCameraModel::SetForeshadowCamera(nullptr);
}

}
