#pragma once

#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Cameras/VirtualCamera.h"

#include <optional>
#include <tuple>

namespace Ostrand::Game {

class VisionTarget;

/// The level's two views of the cat: the default one that follows it through the level, and a close-up while the
/// instant-revive offer is open. It fits the box that bounds the view to the level's length, and to the screen: the
/// view stops where the far end stays clear of a strip over the top of the screen, and on a screen taller than the
/// lens's narrowest, where a level that fits whole stands midway between the top and the bars at the bottom. A column
/// of buttons over the right edge takes its share of the screen from what the views frame.
class FollowCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FollowCamera>& type);

    /// How far before the level's end the view stops.
    static constexpr float LevelEndCameraLimit = 33;

    void SetCameraBoundaries();
    void CenterPlayer();
    void FocusOnPlayer();
    void DeFocusOnPlayer();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    /// Where the view may go forward to on a screen of that shape under a strip that reaches that far down, in pixels.
    float ForwardLimit(float aspect, float coverReach) const;
    void SetForwardLimit(float limit);

    Engine::Ref<Engine::VirtualCamera> defaultVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> focusedVirtualCamera;
    Engine::Ref<Engine::Transform> endOfLevel;
    Engine::Ref<Engine::BoxCollider> cameraBoundaries;
    bool isPlayerCentered = false;
    /// What the bars along the bottom of a tall screen take, as a share of its width, with which they grow.
    float bottomBars = 0.37f;

    float _backLimit = 0;
    float _levelLimit = 0; ///< The view's forward limit on the lens's own shape.
    float _forwardLimit = 0;
    /// The screen's aspect, the strip's reach and the column's share that the limit was last worked out for.
    std::optional<std::tuple<float, float, float>> _framedFor;
};

/// Copies the chosen coordinates of the cat's position every physics step.
class AxisFollower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AxisFollower>& type);

    /// The cat's, unless another is given.
    Engine::Ref<VisionTarget> Target();

private:
    void OnPhysicsStep() override;

    bool followX = false;
    bool followY = false;
    bool followZ = false;
    Engine::Ref<VisionTarget> _target;
};

}
