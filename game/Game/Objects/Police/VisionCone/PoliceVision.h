#pragma once

#include "engine/Render/Assets/Mesh.h"
#include "engine/Scene/Component.h"

namespace Engine {

class MeshRenderer;

}

namespace Ostrand::Game {

class Police;

/// A guard's cone of sight: whether he sees the cat, and the flat cone drawn on the floor, which walls cut while the
/// cat is near. Its entity's forward axis is where the guard looks.
class PoliceVision final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PoliceVision>& type);

    /// Within this flat distance of the cat the drawn cone is cut by walls; farther away it stays whole.
    static constexpr float VisionCalculationRange = 10;

    PoliceVision();
    ~PoliceVision() override;

    float VisionAngle() const { return vision_angle; }
    float VisionRange() const { return vision_range; }
    bool CanSeePlayer() const;

    /// The drawn cone; made at start.
    const Engine::Mesh* ConeMesh() const { return _mesh.get(); }
    bool IsVisionMeshRefreshed() const { return _isVisionMeshRefreshed; }
    /// The angles of the rim's rays, in degrees from the forward axis, positive to the left.
    const std::vector<float>& RimAngles() const { return _rimAngles; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void BuildFullCone();
    void CutCone();
    Engine::Vec3 RimPoint(float degrees) const;
    Engine::Vec3 EyePosition() const;

    Engine::Ref<Police> owner;
    float vision_angle = 30;
    float vision_range = 3;
    Engine::Ref<Engine::MeshRenderer> _meshFilter;
    int _precision = 8;

    std::unique_ptr<Engine::Mesh> _mesh;
    std::vector<float> _rimAngles;
    int _minmax = 0;
    float _stepAngle = 0;
    bool _isVisionMeshRefreshed = false;
};

}
