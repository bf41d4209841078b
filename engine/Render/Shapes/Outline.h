#pragma once

#include "engine/Core/Math/Math.h"

#include <array>
#include <vector>

namespace Engine::Shapes {

/// A line in a plane that does not cross itself: the profile of a lathe, or the edge of an extrusion.
class Outline {
public:
    /// A point as a sweep needs it. A sharp one comes twice, with the normal of either side.
    struct Corner {
        Vec2 position;
        Vec2 normal;
        Vec2 mitre; ///< A step by this moves both of its edges out by one.
    };

    /// A closed line may go round either way. An open one has the outside on its right.
    Outline(std::vector<Vec2> points, bool isClosed);

    /// With each corner turned into an arc that starts up to `reach` before it.
    Outline Rounded(float reach, float detail) const;
    /// A curve through the same points.
    Outline Smoothed(float detail) const;
    /// With every edge moved in.
    Outline Inset(float distance) const;

    /// For a closed outline, the last is the first again.
    std::vector<Corner> Corners() const;
    /// Triangles that fill it.
    std::vector<std::array<Vec2, 3>> Fill() const;
    /// From the line; negative inside, which is where a ray towards +x crosses it an odd number of times.
    float Distance(Vec2 point) const;

private:
    bool IsEnd(size_t index) const { return !_isClosed && (index == 0 || index + 1 == _points.size()); }
    Vec2 Before(size_t index) const { return _points[(index + _points.size() - 1) % _points.size()]; }
    Vec2 After(size_t index) const { return _points[(index + 1) % _points.size()]; }
    /// Of the edges that end and start at a point.
    std::pair<Vec2, Vec2> NormalsAt(size_t index) const;

    std::vector<Vec2> _points; ///< With the outside on their right.
    bool _isClosed;
};

}
