#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Render/Cameras/Camera.h"
#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Core/Components/ClampedTransform.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/AnimationTimingConfig.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeSegment.h"

namespace Ostrand::Christmas {

/// The tree that shows the event's score: one segment a milestone, from the bottom up, with its own camera. Opened, it
/// climbs from the score it showed last to the new one, the camera gliding to each segment that it reaches.
class ChristmasTreeController final : public Velmor::Core::SingletonBehaviour<ChristmasTreeController>,
                                      public ITreeOrnamentProvider {
public:
    static void Describe(Engine::TypeBuilder<ChristmasTreeController>& type);

    static constexpr std::string_view TutorialShownKey = "christmas24_tutorial_viewed";
    /// Whether the tree's tutorial is yet to open by itself, once an installation; it counts as shown from then on.
    static bool TakeFirstTutorial();

    int OrnamentCount = 0;
    bool IsVisible = false;

    bool IsUpdating() const { return _updateRoutine.IsRunning(); }
    bool IsCameraBeingAnimated() const { return IsUpdating() || _cameraSnapTween.IsPlaying(); }
    Engine::Ref<Engine::Camera> TreeCamera() const { return treeCamera; }
    int ProgressIndex() const { return _progressIndex; }
    const std::vector<Engine::Ref<ChristmasTreeSegment>>& Segments() const { return segments; }

    /// Unless `pauseUpdate`, it then climbs to `newProgress`.
    void ShowTree(int newProgress, bool pauseUpdate);
    /// A first look that never climbed counts as seen: the next opening climbs from 1.
    void HideTree();
    /// Lays the whole tree out at that score, at once.
    void Initialize(int progressIndex);
    /// Saves `newProgress` as seen, then climbs to it from `oldProgress`, or from where the tree stands.
    void StartProgressUpdate(int newProgress, std::optional<int> oldProgress = std::nullopt);
    /// The player's drag, while the camera is not gliding.
    void MoveCameraDelta(float scrollDeltaY);
    /// Whether a climb was running.
    bool StopUpdateRoutine();
    void UnloadAllVisuals();
    void UpdateRewardVisuals();

    Engine::Ref<OrnamentHandle> GetOrnamentHandle(bool active) override;
    void ReturnOrnamentHandle(Engine::Ref<OrnamentHandle> handle) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Engine::Routine UpdateProgress(int newProgress, std::optional<int> oldProgress);
    int GetUnlockedSegments(int progress) const;
    Engine::Ref<ChristmasTreeSegment> GetSegment(int index) const;
    void SnapCameraToSegment(const ChristmasTreeSegment& segment, float duration);

    AnimationTimingConfig timing;
    Engine::Ref<Core::ClampedTransform> treeCameraTransform;
    Engine::Ref<Engine::Camera> treeCamera;
    float cameraSnapOffset = 3;
    std::vector<Engine::Ref<ChristmasTreeSegment>> segments;
    bool randomizeOrnaments = false;
    Engine::AssetReferenceOf<Engine::Entity> inactiveOrnament;
    std::vector<Engine::AssetReferenceOf<Engine::Entity>> activeOrnaments;
    std::vector<std::unique_ptr<OrnamentHandle>> _visualHandles;
    int _progressIndex = -1;
    Engine::RoutineHandle _updateRoutine;
    Engine::Tween _cameraSnapTween;
};

}
