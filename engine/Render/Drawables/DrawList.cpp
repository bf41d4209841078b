/*
 * Collects what a camera draws in a frame, drops what is out of view, and orders the rest. Start
 * must come first, as it sets the eye and the planes that Add and AddLoose test against. Both
 * append items: meshes by pointer, loose triangles as a range of shared indices. Sort comes after
 * the last of them, because it rewrites those indices and the ranges that point into them.
 */
#include "engine/Render/Drawables/DrawList.h"

#include "engine/Render/Cameras/Camera.h"

namespace Engine {

void DrawList::Start(const Camera& camera, float sizeShare) {
    _items.clear();
    _sizeShare = sizeShare;
    _loose.Clear();
    _eyePosition = camera.GetTransform().Position();
    _eyeRotation = camera.GetTransform().Rotation();
    _eyeForward = _eyeRotation * Axis::Forward;

    // A point is in view if each of its clip coordinates lies between -w and w. Each bound is a
    // sum or difference of two rows of the matrix, and glm stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(camera.WorldToClip());
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool DrawList::MaySee(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    // Tests the corner of the box that lies furthest along the plane's normal. Only the sign
    // counts, so the planes need no normalizing. A box beyond an edge of the view may still pass.
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

void DrawList::Add(const Mesh& whole, const Material& material, const Mat4& matrix, Color tint) {
    if (tint.a <= 0) return;
    const Mesh& mesh = _sizeShare < 1 ? whole.LighterFor(_sizeShare) : whole;
    if (mesh.IndexCount() == 0) return;
    const Bounds bounds = mesh.GetBounds().Transformed(matrix);
    // Its data was built for its bounds: the device builds it again if it comes into sight.
    if (!MaySee(bounds)) return mesh.ReleaseData();

    Item item{&material, &mesh, 0, static_cast<uint32_t>(mesh.IndexCount()), matrix, tint};
    item.depth = DepthOf(bounds, item.IsOpaque());
    _items.push_back(item);
}

void DrawList::AddLoose(const Material& material, const std::function<void(MeshData&)>& build) {
    const size_t firstVertex = _loose.vertices.size();
    const auto firstIndex = static_cast<uint32_t>(_loose.indices.size());
    build(_loose);
    const auto indexCount = static_cast<uint32_t>(_loose.indices.size() - firstIndex);
    if (indexCount == 0) return;

    // Starts at one of the shape's own vertices, so that the box takes in nothing else. A build
    // that adds indices must therefore add vertices too.
    Bounds bounds{_loose.vertices.back().position, _loose.vertices.back().position};
    for (const Vertex& vertex : std::span(_loose.vertices).subspan(firstVertex)) bounds.Include(vertex.position);
    if (!MaySee(bounds)) {
        // Cutting back to the old sizes undoes the build and leaves earlier shapes untouched.
        _loose.vertices.resize(firstVertex);
        _loose.indices.resize(firstIndex);
        return;
    }
    Item item{&material, nullptr, firstIndex, indexCount};
    item.depth = DepthOf(bounds, item.IsOpaque());
    _items.push_back(item);
}

float DrawList::DepthOf(const Bounds& bounds, bool isOpaque) const {
    const float center = glm::dot(bounds.Center() - _eyePosition, _eyeForward);
    // By its far side, a floor comes after what stands on it.
    return isOpaque ? center + glm::dot(bounds.Extents(), glm::abs(_eyeForward)) : center;
}

void DrawList::Sort() {
    // Depth is negated for blended items: of 3 and 8 at the same order, -8 comes first, so the far
    // one is drawn first. Ties stay in the order they were added.
    std::ranges::stable_sort(_items, {}, [](const Item& item) {
        return item.IsOpaque() ? std::tuple(0, 0, item.depth) : std::tuple(1, item.material->order, -item.depth);
    });
    JoinLoose();
}

void DrawList::JoinLoose() {
    _sortedIndices.clear();
    size_t count = 0;
    // Indices are copied in sorted order, so that neighbours touch: ranges at 0 and 12 of six
    // indices each end up at 0 and 6, and can join into one of twelve. Kept items are written back
    // into the same vector, never ahead of the one being read.
    for (Item item : _items) {
        if (!item.mesh) {
            const auto indices = std::span(_loose.indices).subspan(item.firstIndex, item.indexCount);
            item.firstIndex = static_cast<uint32_t>(_sortedIndices.size());
            _sortedIndices.insert(_sortedIndices.end(), indices.begin(), indices.end());
        }
        Item* last = count > 0 ? &_items[count - 1] : nullptr;
        // Joins only with the last item kept, so the sorted order of drawing holds.
        if (last && !last->mesh && !item.mesh && last->material == item.material)
            last->indexCount += item.indexCount;
        else
            _items[count++] = item;
    }
    _items.resize(count);
    _loose.indices.swap(_sortedIndices);
}

}
