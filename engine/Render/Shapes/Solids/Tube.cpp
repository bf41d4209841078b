/*
 * Sweeps a circle along a line of knots and closes both ends with round caps. Spine turns the
 * points into knots, RingsAlong gives each a frame and a normal direction, and Body joins the
 * rings into a grid. OnFieldsChanged makes sure that there are two points and that neighbours
 * differ, which the directions depend on.
 */
#include "engine/Render/Shapes/Solids/Tube.h"

#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

namespace {

/// A circle on the ball about one knot of a tube.
struct TubeRing {
    // Position in xyz, radius in w.
    Vec4 knot;
    Quat frame; ///< Turns z along the tube.
    Vec2 lean;  ///< The normal's parts across the tube and along it.
};

std::vector<TubeRing> RingsAlong(const std::vector<Vec4>& spine, size_t capSteps) {
    std::vector<TubeRing> rings;
    Quat frame = Math::LookRotation(Vec3(spine[1] - spine[0]));
    for (size_t i = 0; i < spine.size(); ++i) {
        // From the knot before to the one after, or one-sided at the ends. Its w is the change in
        // radius over that stretch.
        const Vec4 ahead = spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1];
        // Each frame is the one before, turned as little as can be, so that the tube does not twist.
        frame = Math::FromToRotation(frame * Axis::Forward, Vec3(ahead)) * frame;
        // A tube that widens has normals leaning back: growing by 1 over a length of 1 gives 0.71,
        // -0.71.
        rings.push_back({spine[i], frame, Math::Normalized(Vec2(glm::length(Vec3(ahead)), -ahead.w))});
    }

    // Copies, not references, since inserting moves the elements.
    const TubeRing first = rings.front();
    const TubeRing last = rings.back();
    for (size_t step = 1; step <= capSteps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(capSteps);
        // The cap stays on the same knot and leans the normal further back, until the last step is
        // the tip.
        rings.insert(rings.begin(), {first.knot, first.frame, glm::normalize(glm::mix(first.lean, Vec2(0, -1), t))});
        rings.push_back({last.knot, last.frame, glm::normalize(glm::mix(last.lean, Vec2(0, 1), t))});
    }
    return rings;
}

}

ENGINE_TYPE(Tube, Shape);

void Tube::Describe(TypeBuilder<Tube>& type) {
    type.Field("points", &Tube::points).Field("radius", &Tube::radius).Field("radii", &Tube::radii);
}

void Tube::OnFieldsChanged() {
    if (points.size() < 2) throw DataError("a tube needs at least two points");
    if (std::ranges::adjacent_find(points) != points.end()) throw DataError("a tube has the same point twice in a row");
    if (!radii.empty() && radii.size() != points.size()) throw DataError("a tube needs as many radii as points");
}

std::vector<Vec4> Tube::Spine(float detail) const {
    std::vector<Vec4> knots;
    for (size_t i = 0; i < points.size(); ++i) knots.emplace_back(points[i], radii.empty() ? radius : radii[i]);
    // Two points stay a straight line, whatever the detail.
    return knots.size() == 2 ? knots : Spline(knots, std::max(1, Math::RoundToInt(2 * detail)), false);
}

Surface Tube::Body(float detail) const {
    const std::vector<Vec4> spine = Spine(detail);
    const float widest = std::ranges::max(spine, {}, [](Vec4 knot) { return knot.w; }).w;
    const size_t sides = CircleSegments(widest, detail);
    const std::vector<TubeRing> rings = RingsAlong(spine, QuarterSegments(widest, detail));

    Surface surface;
    surface.AddGrid(sides + 1, rings.size(), [&](size_t side, size_t index) {
        const TubeRing& ring = rings[index];
        const Vec3 normal = ring.frame * Vec3(OnCircle(side, sides) * ring.lean.x, ring.lean.y);
        return Vertex{Vec3(ring.knot) + normal * ring.knot.w, normal};
    });
    return surface;
}

DistanceField Tube::BodyVolume() const {
    return [spine = Spine(2)](Vec3 point) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 1; i < spine.size(); ++i) {
            // The mix takes the radius too: halfway between radii 0.1 and 0.3 it is 0.2, so a
            // point 0.5 from the line is at 0.3.
            const Vec4 knot =
                glm::mix(spine[i - 1], spine[i], NearestOnSegment(point, Vec3(spine[i - 1]), Vec3(spine[i])));
            nearest = std::min(nearest, glm::distance(point, Vec3(knot)) - knot.w);
        }
        return nearest;
    };
}

}
