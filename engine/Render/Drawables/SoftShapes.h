#pragma once

#include "engine/Render/Assets/Material.h"
#include "engine/Render/Assets/MeshData.h"

/// Flat shapes whose edges fade by the alpha of their vertices, which needs neither a texture nor multisampling.
/// Each is one unit across, in the plane of x and y, and faces -z.
namespace Engine::SoftShapes {

struct Ring {
    float radius; ///< As a share of the whole.
    float alpha;
};

/// Solid at its centre, and from there as its rings say, the innermost first.
MeshData Disc(int corners, std::initializer_list<Ring> rings);
MeshData Square();
/// Unlit, blended and double-sided: for effects that name no material.
const Material& BlendedMaterial();

}
