#pragma once

#include "engine/Render/Assets/Material.h"
#include "engine/Render/Assets/Mesh.h"

#include <span>

namespace Engine {

class Camera;

/// What one camera draws in one frame. Meshes and materials must last until that frame is drawn.
class DrawList {
public:
    /// A mesh, or else a range of `Loose().indices`.
    struct Item {
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Mat4 matrix{1};
        Color tint;
        float depth = 0; ///< Along the camera's line of sight.

        bool IsOpaque() const { return material->blend == EBlend::Opaque && tint.a >= 1; }
    };

    /// Empties the list and keeps its memory. A camera whose picture is drawn at a share of its target's size (above 0,
    /// up to 1) has lighter meshes drawn, where they have them.
    void Start(const Camera& camera, float sizeShare = 1);

    Vec3 EyePosition() const { return _eyePosition; }
    Quat EyeRotation() const { return _eyeRotation; }
    /// False only if no part of this box of the world is in view.
    bool MaySee(const Bounds& bounds) const;

    /// Leaves out a mesh that is out of view, and draws a lighter one in its place where the picture is drawn small. A
    /// tint with alpha fades an opaque material too.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint = {});
    /// Triangles in world space that are made anew for each frame: `build` appends them to the data that it is handed.
    void AddLoose(const Material& material, const std::function<void(MeshData&)>& build);

    /// Puts opaque items first, from near to far, and the others after them from far to near.
    void Sort();
    std::span<const Item> Items() const { return _items; }
    const MeshData& Loose() const { return _loose; }

private:
    float DepthOf(const Bounds& bounds, bool isOpaque) const;
    /// Makes one item of loose neighbours that share a material.
    void JoinLoose();

    Vec3 _eyePosition;
    Quat _eyeRotation;
    Vec3 _eyeForward;
    float _sizeShare = 1;
    std::array<Vec4, 6> _planes; ///< Of the view's sides, facing inwards.
    std::vector<Item> _items;
    MeshData _loose;
    std::vector<uint32_t> _sortedIndices;
};

}
