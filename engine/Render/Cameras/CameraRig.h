#pragma once

#include "engine/Render/Cameras/VirtualCamera.h"

namespace Engine {

/// Gives the camera on its entity the place and lens of the best virtual camera on the layers that it sees. It blends
/// from one to the next, but cuts to the first, and away from one that was destroyed.
class CameraRig final : public Component {
public:
    /// The virtual camera that it shows or is on its way to.
    Ref<VirtualCamera> Live() const { return _live; }
    bool IsBlending() const { return _blend.has_value(); }

private:
    struct View {
        Vec3 position;
        Quat rotation;
        Lens lens;
    };

    struct Blend {
        View from;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Step();
    void SwitchTo(VirtualCamera& next, const Camera& camera);
    /// Moves the blend on, if there is one.
    View Blended(const View& to);

    Ref<VirtualCamera> _live;
    std::optional<Blend> _blend;
};

}
