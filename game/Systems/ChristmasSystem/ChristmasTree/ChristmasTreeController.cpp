/*
 * Lays the tree out at a score and animates it to a higher one. ShowTree starts from the last
 * viewed score, then StartProgressUpdate hands the climb to a coroutine, which scales the timings
 * and lets the segments animate one after another. One climb runs at a time, and the camera
 * ignores drags meanwhile. Initialize has to come before a climb, as it passes the segments their
 * starting indices. Ornament handles are lent out from here but stay owned by the controller until
 * they are returned or it is destroyed.
 */
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeController.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Math/Random.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Christmas {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(ChristmasTreeController, Velmor::Core::SingletonBehaviour<ChristmasTreeController>, ITreeOrnamentProvider);

void ChristmasTreeController::Describe(TypeBuilder<ChristmasTreeController>& type) {
    type.Base<SingletonBehaviour>()
        .Field("timing", &ChristmasTreeController::timing)
        .Field("treeCameraTransform", &ChristmasTreeController::treeCameraTransform)
        .Field("treeCamera", &ChristmasTreeController::treeCamera)
        .Field("cameraSnapOffset", &ChristmasTreeController::cameraSnapOffset)
        .Field("segments", &ChristmasTreeController::segments)
        .Field("randomizeOrnaments", &ChristmasTreeController::randomizeOrnaments)
        .Field("inactiveOrnament", &ChristmasTreeController::inactiveOrnament)
        .Field("activeOrnaments", &ChristmasTreeController::activeOrnaments);
}

void ChristmasTreeController::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A box whose reward was just granted gives way to the next one, or goes.
    ChristmasEvents::OnRewardGained.Subscribe(this, [this] {
        // Skipped during a climb, and while the index is still -1 because nothing has been laid
        // out.
        if (!IsUpdating() && _progressIndex >= 0) UpdateRewardVisuals();
    });
}

void ChristmasTreeController::OnDestroy() {
    UnloadAllVisuals();
}

void ChristmasTreeController::ShowTree(int newProgress, bool pauseUpdate) {
    IsVisible = true;
    // Covers both a tree never laid out (-1) and one standing at 0. The second matters after
    // HideTree has raised the viewed score from 0 to 1: the tree is laid out again at 1.
    if (_progressIndex <= 0) Initialize(SaveGameSystem::Data().christmasEventViewedScore);
    treeCamera->GetEntity().SetActive(true);
    if (!pauseUpdate) StartProgressUpdate(newProgress);
}

void ChristmasTreeController::HideTree() {
    IsVisible = false;
    treeCamera->GetEntity().SetActive(false);
    Core::SaveFileData& save = SaveGameSystem::Data();
    // Acts just when there is a score to show but none has been viewed, so a viewed score from an
    // earlier climb is never overwritten.
    if (save.christmasEventViewedScore != 0 || save.christmasEventScore <= 0) return;
    save.christmasEventViewedScore = 1;
    SaveGameSystem::Save();
}

bool ChristmasTreeController::TakeFirstTutorial() {
    if (StoredSettings::Has(TutorialShownKey)) return false;
    StoredSettings::SetInt(TutorialShownKey, 1);
    return true;
}

void ChristmasTreeController::Initialize(int progressIndex) {
    StopUpdateRoutine();
    _progressIndex = progressIndex;
    const Ref<ChristmasController> controller = ChristmasController::Instance();
    int start = 0;
    // Each segment returns the index at which the next one starts, so the list order decides the
    // numbering and the last result is the total.
    for (size_t i = 0; i < segments.size(); ++i) {
        segments[i]->Initialize(int(i), this, controller, controller);
        start = segments[i]->InitializeOrnaments(start, progressIndex);
    }
    OrnamentCount = start;
}

void ChristmasTreeController::StartProgressUpdate(int newProgress, std::optional<int> oldProgress) {
    // Saved before the animation starts, so closing the game during a climb does not replay it
    // next time.
    SaveGameSystem::Data().christmasEventViewedScore = newProgress;
    SaveGameSystem::Save();
    // An interrupted climb has already stored its target as the index. If one from 3 to 8 is cut
    // short by a call for 10, the tree is laid out at 8 and climbs on from there.
    if (StopUpdateRoutine()) Initialize(_progressIndex);
    _updateRoutine = Run(UpdateProgress(newProgress, oldProgress));
}

bool ChristmasTreeController::StopUpdateRoutine() {
    const bool wasRunning = IsUpdating();
    _updateRoutine.Stop();
    _updateRoutine = {};
    return wasRunning;
}

Routine ChristmasTreeController::UpdateProgress(int newProgress, std::optional<int> oldProgress) {
    _cameraSnapTween.Kill();
    const int from = oldProgress.value_or(_progressIndex);
    if (from != _progressIndex) Initialize(from);
    if (from == newProgress) co_return;
    // Set before the first wait, so ProgressIndex gives the target during the whole climb and an
    // interruption can finish the layout at it.
    _progressIndex = newProgress;

    const AnimationTiming durations =
        timing.GetFactoredDurations(newProgress - from, GetUnlockedSegments(newProgress) - GetUnlockedSegments(from));
    // The glide to the starting segment lasts as long as the delay below, so the camera arrives as
    // the climb begins.
    if (const Ref<ChristmasTreeSegment> first = GetSegment(from)) SnapCameraToSegment(*first, durations.StartDelay);
    co_await Seconds(durations.StartDelay);
    for (const Ref<ChristmasTreeSegment>& segment : segments) {
        // Passes over segments that are already full and those that start beyond the target. Each
        // remaining one is awaited, so the next starts after it has finished.
        if (segment->IsComplete() || segment->StartIndex > newProgress) continue;
        SnapCameraToSegment(*segment, durations.CameraSegmentSnap);
        co_await segment->AnimateProgress(durations.OrnamentUnlock, durations.SegmentUnlock, newProgress);
    }
    _updateRoutine = {};
}

int ChristmasTreeController::GetUnlockedSegments(int progress) const {
    if (progress == 0) return 1;
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i]->StartIndex > progress) return int(i) + 1;
    return int(segments.size());
}

// Both ends of a range are included, so an index shared by two segments goes to the earlier one.
// Null when no segment holds it.
Ref<ChristmasTreeSegment> ChristmasTreeController::GetSegment(int index) const {
    for (const Ref<ChristmasTreeSegment>& segment : segments)
        if (segment->StartIndex <= index && index <= segment->EndIndex()) return segment;
    return nullptr;
}

void ChristmasTreeController::SnapCameraToSegment(const ChristmasTreeSegment& segment, float duration) {
    _cameraSnapTween.Kill();
    Transform& camera = treeCamera->GetTransform();
    Vec3 target = camera.Position();
    // Only the height follows the segment; x and z stay as they are unless the clamp below changes
    // them.
    target.y = segment.GetTransform().Position().y + cameraSnapOffset;
    if (treeCameraTransform) {
        // The box is in the camera's local space.
        const Vec3 parentOffset = camera.Position() - camera.LocalPosition();
        // Converted to local space, clamped and converted back. With a parent offset of 10 and an
        // upper limit of 12, a target height of 25 becomes 15, then 12, then 22. Subtracting the
        // offset gives local space only under a parent without rotation or scale.
        target = treeCameraTransform->Clamp(target - parentOffset) + parentOffset;
    }
    // A zero or negative duration moves the camera at once, without a tween.
    if (duration <= std::numeric_limits<float>::min()) return camera.SetPosition(target);
    _cameraSnapTween = Tween::MoveTo(camera, target, duration);
}

void ChristmasTreeController::MoveCameraDelta(float scrollDeltaY) {
    if (IsCameraBeingAnimated() || !treeCameraTransform) return;
    treeCameraTransform->MoveDelta({0, scrollDeltaY, 0});
}

void ChristmasTreeController::UpdateRewardVisuals() {
    for (const Ref<ChristmasTreeSegment>& segment : segments) segment->UpdateRewardVisuals();
}

Ref<OrnamentHandle> ChristmasTreeController::GetOrnamentHandle(bool active) {
    // Falls back to the inactive visual when there are no active ones, which also keeps Pick and
    // front from being called on an empty list.
    const AssetReference& visual = !active || activeOrnaments.empty() ? inactiveOrnament
                                   : randomizeOrnaments               ? Random::Shared().Pick(activeOrnaments)
                                                                      : activeOrnaments.front();
    // The list holds pointers, so a handle lent out stays at its address when the list grows.
    return *_visualHandles.emplace_back(std::make_unique<OrnamentHandle>(visual));
}

void ChristmasTreeController::ReturnOrnamentHandle(Ref<OrnamentHandle> handle) {
    if (!handle) return;
    // Matched by id. Erasing the entry destroys the handle, so the caller must not use it
    // afterwards.
    const auto entry =
        std::ranges::find_if(_visualHandles, [&](const auto& held) { return held->Id() == handle->Id(); });
    if (entry == _visualHandles.end())
        return Log::Warning("Unknown handle '{}' returned to {}", handle->Id(), "ChristmasTreeController");
    _visualHandles.erase(entry);
}

void ChristmasTreeController::UnloadAllVisuals() {
    // Disposed from the newest to the oldest before the list is cleared. A handle returned after
    // this is no longer found and is just logged.
    for (auto handle = _visualHandles.rbegin(); handle != _visualHandles.rend(); ++handle) (*handle)->Dispose();
    _visualHandles.clear();
}

}
