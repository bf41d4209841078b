#pragma once

#include "engine/Render/Cameras/Camera.h"

namespace Engine {

class Collider;

/// How a virtual camera keeps its target in the middle of the view. It moves for that, and never turns.
struct Framing {
    static void Describe(TypeBuilder<Framing>& type);

    Vec3 offset{0}; ///< From the target to the point that is tracked, along the world's axes.
    float distance = 10;
    Vec3 damping{0}; ///< Along each axis of the world, about the seconds that it takes to catch up.
};

/// A point of view that a `CameraRig` may give its camera. It stays where its transform is, unless it follows a target.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Of those that run on these layers, the one with the highest priority; among equals, the one enabled last.
    static Ref<VirtualCamera> Best(LayerMask layers);

    /// Moves after its target for that long.
    void Track(float seconds);
    /// Goes at once to where it would come to rest.
    void Snap();

    int priority = 10;
    Lens lens;
    Ref<Transform> follow;
    Framing framing;
    /// While it follows, it stays within the box around this collider, which need not be enabled.
    Ref<Collider> bounds;
    /// How long a rig takes to come over to it.
    float blendSeconds = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 RestingPlace() const;

    Ref<Transform> _tracked; ///< A target other than this one is jumped to.
};

}
