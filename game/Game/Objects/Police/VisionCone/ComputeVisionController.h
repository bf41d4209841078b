#pragma once

#include "engine/Render/Assets/ComputeShader.h"
#include "engine/Render/Assets/Mesh.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layer.h"

namespace Engine {

class MeshRenderer;

}

namespace Ostrand::Game {

class Police;

/// Draws a guard's cone with an outline that a compute shader works out against the level's box-shaped occluders.
/// Until a dispatch has run, as on a machine without a graphics device, it shows the whole cone.
class ComputeVisionController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ComputeVisionController>& type);

    /// A box of the level that stops sight, as the shader reads it.
    struct Occluder {
        Engine::Vec3 center;
        Engine::Vec3 size;
    };
    static constexpr int ThreadsPerGroup = 16;

    ComputeVisionController();
    ~ComputeVisionController() override;

    const Engine::Mesh* VisionMesh() const { return _visionMesh.get(); }
    /// How many thread groups a dispatch runs.
    int GroupCount() const { return (rayCount + ThreadsPerGroup - 1) / ThreadsPerGroup; }
    int OccluderCount() const { return _occluderCount; }
    /// Whether the last frame's outline came from the shader.
    bool WasComputed() const { return _wasComputed; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void GatherOccluders();
    void ShowFullCone();
    float Angle() const;
    float Range() const;

    Engine::Ref<Police> police;
    Engine::Ref<Engine::ComputeShader> visionComputeShader;
    Engine::Ref<Engine::Transform> visionSource;
    int rayCount = 5;
    Engine::LayerMask occlusionLayers;

    std::unique_ptr<Engine::Mesh> _visionMesh;
    Engine::Ref<Engine::MeshRenderer> _meshFilter;
    std::unique_ptr<Engine::ComputeBuffer> _resultBuffer;
    std::unique_ptr<Engine::ComputeBuffer> _occluderBuffer;
    int _kernelIndex = -1;
    int _occluderCount = 0;
    std::vector<Engine::Vec3> _points;
    std::vector<uint32_t> _triangles;
    bool _wasComputed = false;
};

}
