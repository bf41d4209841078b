#include "game/Game/FloorPlan/WallBuilder.h"

#include "engine/Render/Shapes/Curves.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ostrand::Game {

using namespace Engine;
using Shapes::Surface;

namespace {

constexpr float OuterCornerRadius = 0.3f;
constexpr float InnerCornerRadius = 0.08f;
constexpr size_t CornerSteps = 3;
constexpr float WallShadowHeight = 0.55f;

/// A point of a wall's side, seen from above.
struct FacePoint {
    Vec2 position;
    Vec2 normal;
};
using Face = std::vector<FacePoint>;

Face StraightFace(float inset) {
    return {{{-0.5f, inset}, {0, -1}}, {{0.5f, inset}, {0, -1}}};
}

Face OuterCornerFace(float inset) {
    const float centre = std::min(std::max(OuterCornerRadius, inset + 0.1f), 0.5f);
    Face face{{{inset, 0.5f}, {-1, 0}}};
    for (size_t step = 0; step <= CornerSteps; ++step) {
        const Vec2 normal = -Shapes::OnQuarter(step, CornerSteps);
        face.push_back({centre + normal * (centre - inset), normal});
    }
    face.push_back({{0.5f, inset}, {0, -1}});
    return face;
}

Face InnerCornerFace(float inset) {
    const float radius = std::max(InnerCornerRadius + inset, 0.0f);
    Face face{{{-0.5f, inset}, {0, -1}}};
    for (size_t step = 0; step <= CornerSteps; ++step) {
        const Vec2 normal = -Shapes::OnQuarter(CornerSteps - step, CornerSteps);
        face.push_back({inset - radius - normal * radius, normal});
    }
    face.push_back({{inset, -0.5f}, {-1, 0}});
    return face;
}

/// Outwards as x and upwards as y.
Vec2 BandNormal(const FloorTheme& theme, size_t band) {
    const WallBand& from = theme.wall[band - 1];
    const WallBand& to = theme.wall[band];
    return Math::Normalized(Vec2(to.height - from.height, to.inset - from.inset));
}

/// Where two bands meet. Those of one colour are shaded as one curve.
Vec2 BandNormalBeside(const FloorTheme& theme, size_t band, size_t neighbour) {
    const bool isSmooth =
        neighbour >= 1 && neighbour < theme.wall.size() && theme.wall[neighbour].color == theme.wall[band].color;
    return Math::Normalized(BandNormal(theme, band) + BandNormal(theme, isSmooth ? neighbour : band));
}

void AddWallSide(Surface& surface, const FloorTheme& theme, Face (*faceAt)(float inset)) {
    for (size_t band = 1; band < theme.wall.size(); ++band) {
        const std::array faces{faceAt(theme.wall[band - 1].inset), faceAt(theme.wall[band].inset)};
        surface.AddGrid(faces[0].size(), 2, [&](size_t column, size_t row) {
            const auto [position, normal] = faces[row][column];
            const float height = theme.wall[band - 1 + row].height;
            const Vec2 lean = BandNormalBeside(theme, band, band - 1 + 2 * row);
            return Vertex{{position.x, height, position.y},
                          {normal.x * lean.x, lean.y, normal.y * lean.x},
                          theme.wall[band].color * Color::Lerp(theme.shadow, {}, height / WallShadowHeight)};
        });
    }
}

/// A fan from the corner towards +x and +z.
void AddWallTop(Surface& surface, const FloorTheme& theme, const std::vector<Vec2>& rim) {
    const auto onTop = [&](Vec2 point) {
        return Vertex{{point.x, theme.wall.back().height, point.y}, Axis::Up, theme.wallTop};
    };
    for (size_t i = 1; i < rim.size(); ++i) surface.Add(onTop(Vec2(0.5f)), onTop(rim[i - 1]), onTop(rim[i]));
}

Surface WallPiece(const FloorTheme& theme, Face (*faceAt)(float inset)) {
    const Face edge = faceAt(theme.wall.back().inset);
    std::vector<Vec2> rim{{edge.front().position.x, 0.5f}};
    for (const FacePoint& point : edge) rim.push_back(point.position);
    rim.emplace_back(0.5f, edge.back().position.y);

    Surface piece;
    AddWallSide(piece, theme, faceAt);
    AddWallTop(piece, theme, rim);
    return piece;
}

}

WallBuilder::WallBuilder(const FloorGrid& grid, const FloorTheme& theme)
    : _grid(grid), _outerCorner(WallPiece(theme, OuterCornerFace)), _straight(WallPiece(theme, StraightFace)),
      _innerCorner(WallPiece(theme, InnerCornerFace)) {
    AddWallTop(_solid, theme, {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}});
}

void WallBuilder::AddRow(Surface& surface, int z) const {
    for (int x = 0; x <= _grid.Width(); ++x) AddJoint(surface, {x, z});
}

void WallBuilder::AddJoint(Surface& surface, Cell cell) const {
    // The four cells that meet at this one's lowest corner, anticlockwise from above.
    const std::array isWall{_grid.IsWall(cell), _grid.IsWall(cell - Cell(1, 0)), _grid.IsWall(cell - 1),
                            _grid.IsWall(cell - Cell(0, 1))};
    // Written out, because a sine's rounding would open cracks between the pieces.
    const Mat4 quarterTurn(glm::mat3(Axis::Forward, Axis::Up, -Axis::Right));
    Mat4 placement = glm::translate(Mat4(1), Vec3(cell.x, 0, cell.y) - Vec3(0.5f, 0, 0.5f));
    if (std::ranges::count(isWall, true) == 4) return surface.Append(_solid, placement);

    for (size_t turn = 0; turn < 4; ++turn, placement *= quarterTurn) {
        if (!isWall[turn]) continue;
        const bool next = isWall[(turn + 1) % 4];
        const bool opposite = isWall[(turn + 2) % 4];
        const bool previous = isWall[(turn + 3) % 4];
        if (!next && !previous) surface.Append(_outerCorner, placement);
        if (next && !previous && !opposite) surface.Append(_straight, placement);
        if (next && previous) surface.Append(_innerCorner, placement);
    }
}

}
