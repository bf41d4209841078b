/*
 * Builds flat meshes around the origin and keeps one material for them to share. Disc and Square
 * both make their vertices with FlatVertex, so normals and texture coordinates agree.
 */
#include "engine/Render/Drawables/SoftShapes.h"

#include "engine/Core/Objects/Global.h"

namespace Engine::SoftShapes {

namespace {

Global<Material> blendedMaterial;

Vertex FlatVertex(Vec2 point, float alpha) {
    // The texture's v runs downwards: the corner at (0.5, 0.5) gets (1, 0).
    return {Vec3(point, 0), -Axis::Forward, Color().WithAlpha(alpha), {0.5f + point.x, 0.5f - point.y}};
}

}

MeshData Disc(int corners, std::initializer_list<Ring> rings) {
    MeshData data;
    data.AddVertex(FlatVertex({0, 0}, 1));
    for (const Ring& ring : rings) {
        const int first = static_cast<int>(data.vertices.size());
        for (int corner = 0; corner < corners; ++corner) {
            const float angle = 2 * Math::Pi * static_cast<float>(corner) / static_cast<float>(corners);
            // The radius is a share of the full width, so 1 lies 0.5 from the centre.
            data.AddVertex(FlatVertex(Vec2(std::sin(angle), std::cos(angle)) * ring.radius / 2.0f, ring.alpha));
            const int here = first + corner;
            // The remainder closes the ring: of 16 corners, the last is joined to the first.
            const int next = first + (corner + 1) % corners;
            // The first ring starts at vertex 1 and fans out from the centre. Later ones join the
            // ring before, whose matching vertex lies `corners` back.
            first == 1 ? data.AddTriangle(0, here, next) : data.AddQuad(here - corners, here, next, next - corners);
        }
    }
    return data;
}

MeshData Square() {
    MeshData data;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        data.AddVertex(FlatVertex(corner / 2.0f, 1));
    data.AddQuad(0, 1, 2, 3);
    return data;
}

const Material& BlendedMaterial() {
    // Set up at the first call only; later calls return the same object.
    if (!blendedMaterial.IfMade()) {
        blendedMaterial->lit = false;
        blendedMaterial->blend = EBlend::Alpha;
        blendedMaterial->doubleSided = true;
    }
    return *blendedMaterial;
}

}
