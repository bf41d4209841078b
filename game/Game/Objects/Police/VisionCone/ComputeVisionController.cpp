/*
 * Outlines a guard's sight with a compute shader and shows it as a triangle fan. The first frame
 * sizes the buffers, fixes the fan's indices, gathers the occluders and fills the mesh with an
 * uncut cone. Late frames then send the pose, angle, range and occluders to the shader and read
 * the points back into the mesh, so they need what the first frame made. When a dispatch doesn't
 * run, the mesh keeps its last shape.
 */
#include "game/Game/Objects/Police/VisionCone/ComputeVisionController.h"

#include "engine/Physics/Physics.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "game/Game/Objects/Police/Police.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ComputeVisionController, Component);

namespace {

// Occluders reach the shader as raw memory with the struct's size as stride, so two packed vectors
// of 12 bytes must make exactly 24, without padding.
static_assert(sizeof(Vec3) == 12 && sizeof(ComputeVisionController::Occluder) == 24);

constexpr float OriginLift = 0.2f;
constexpr float GatherHalfSize = 1000;

}

void ComputeVisionController::Describe(TypeBuilder<ComputeVisionController>& type) {
    type.Field("police", &ComputeVisionController::police)
        .Field("visionComputeShader", &ComputeVisionController::visionComputeShader)
        .Field("visionSource", &ComputeVisionController::visionSource)
        .Field("rayCount", &ComputeVisionController::rayCount)
        .Field("occlusionLayers", &ComputeVisionController::occlusionLayers);
}

ComputeVisionController::ComputeVisionController() = default;
ComputeVisionController::~ComputeVisionController() = default;

float ComputeVisionController::Angle() const {
    return police ? police->VisionData().VisionAngle : 0;
}

// Without a guard the range is 0, so `ShowFullCone` puts every rim point on the apex.
float ComputeVisionController::Range() const {
    return police ? police->VisionData().VisionRange : 0;
}

void ComputeVisionController::OnFirstFrame() {
    // A triangle needs two rays, and `ShowFullCone` divides by `rayCount - 1`.
    rayCount = std::max(rayCount, 2);
    _meshFilter = GetComponent<MeshRenderer>();
    _visionMesh = std::make_unique<Mesh>();
    _visionMesh->SetName("Compute Vision Mesh");
    if (_meshFilter) _meshFilter->mesh = *_visionMesh;
    if (visionComputeShader) _kernelIndex = visionComputeShader->FindKernel("CalculateVision");
    // One point for the apex, at index 0, and one for each ray.
    _resultBuffer = std::make_unique<ComputeBuffer>(rayCount + 1, sizeof(Vec3));
    _points.assign(rayCount + 1, Vec3(0));
    _triangles.clear();
    // Five rays give the triangles 0-1-2, 0-2-3, 0-3-4 and 0-4-5, which all share the apex.
    for (int j = 0; j + 2 <= rayCount; ++j)
        for (const int corner : {0, j + 1, j + 2}) _triangles.push_back(static_cast<uint32_t>(corner));
    GatherOccluders();
    ShowFullCone();
}

// Runs once, from the first frame, so the shader works with the level as it stood then. A collider
// counts as the box of its bounds, whatever its real shape.
void ComputeVisionController::GatherOccluders() {
    const Vec3 center = GetTransform().Position();
    std::vector<Occluder> occluders;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(Bounds{center - Vec3(GatherHalfSize), center + Vec3(GatherHalfSize)}, occlusionLayers)) {
        if (!collider) continue;
        const Bounds bounds = collider->GetBounds();
        occluders.push_back({bounds.Center(), bounds.Size()});
    }
    _occluderCount = static_cast<int>(occluders.size());
    // The buffer has room for one occluder even when none was found, so it is never of size zero;
    // `_occluderCount` carries the real number.
    _occluderBuffer = std::make_unique<ComputeBuffer>(std::max<size_t>(occluders.size(), 1), sizeof(Occluder));
    if (!occluders.empty()) _occluderBuffer->SetData(occluders);
}

void ComputeVisionController::ShowFullCone() {
    // The fan as the shader makes it when nothing is in the way, from the left edge to the right.
    const float angle = Angle();
    const float range = Range();
    MeshData data;
    data.vertices.push_back({.position = Vec3(0)});
    for (int i = 0; i < rayCount; ++i) {
        // An angle of 30 with five rays gives -15, -7.5, 0, 7.5 and 15 degrees, where 0 is the
        // local +Z axis.
        const float degrees = -angle / 2 + angle * static_cast<float>(i) / static_cast<float>(rayCount - 1);
        const float radians = degrees * Math::DegreesToRadians;
        data.vertices.push_back({.position = Vec3(std::sin(radians), 0, std::cos(radians)) * range});
    }
    data.indices = _triangles;
    _visionMesh->SetData(std::move(data));
}

void ComputeVisionController::OnLateFrame() {
    _wasComputed = false;
    if (!visionSource || !visionComputeShader || _kernelIndex < 0) return;
    ComputeShader& shader = *visionComputeShader;
    const Transform& source = *visionSource;
    shader.Set("_VisionOrigin", Vec4(source.Position() + OriginLift * Axis::Up, 0));
    shader.Set("_VisionDirection", Vec4(source.Forward(), 0));
    shader.Set("_VisionAngle", Angle());
    shader.Set("_VisionRange", Range());
    shader.Set("_RayCount", rayCount);
    shader.Set("_ResultPoints", Ref<ComputeBuffer>(*_resultBuffer));
    shader.Set("_Occluders", Ref<ComputeBuffer>(*_occluderBuffer));
    shader.Set("_OccluderCount", _occluderCount);
    // Leaves the mesh as it was and `WasComputed()` false.
    if (!shader.Dispatch(_kernelIndex, {GroupCount(), 1, 1})) return;
    _resultBuffer->GetData(_points);
    if (_points.size() <= 1) return;

    _wasComputed = true;
    const Transform& transform = GetTransform();
    _visionMesh->Edit([&](MeshData& data) {
        data.vertices.resize(_points.size());
        // The shader is given its origin and direction in world space and its points are taken as
        // world points, while the mesh is relative to this entity.
        for (size_t i = 0; i < _points.size(); ++i) data.vertices[i].position = transform.PointToLocal(_points[i]);
        data.indices = _triangles;
        data.RecalculateNormals();
    });
}

void ComputeVisionController::OnDestroy() {
    _resultBuffer.reset();
    _occluderBuffer.reset();
}

}
