#include "game/Game/FloorPlan/WallBuilder.h"

#include "engine/Render/Shapes/Curves.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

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

void AddWallSide(Surface& surface, const FloorTheme& theme, const std::function<Face(float inset)>& faceAt) {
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

Vertex TopPoint(const FloorTheme& theme, Vec2 point) {
    return {{point.x, theme.wall.back().height, point.y}, Axis::Up, theme.wallTop};
}

/// A fan from the corner towards +x and +z.
void AddWallTop(Surface& surface, const FloorTheme& theme, const std::vector<Vec2>& rim) {
    for (size_t i = 1; i < rim.size(); ++i)
        surface.Add(TopPoint(theme, Vec2(0.5f)), TopPoint(theme, rim[i - 1]), TopPoint(theme, rim[i]));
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

/// Wall towards +z along `length` joints, about the middle one: as long as that many unit squares side by side. Its
/// top keeps a corner at the middle of each cell along the wall's midline, where the pieces on the wall's other side
/// have theirs: a corner that met a side between its points would open a crack of a pixel now and then.
Surface StraightPiece(const FloorTheme& theme, int length) {
    const float half = static_cast<float>(length) / 2;
    Surface piece;
    AddWallSide(piece, theme, [&](float inset) { return Face{{{-half, inset}, {0, -1}}, {{half, inset}, {0, -1}}}; });
    const Vertex left = TopPoint(theme, {-half, theme.wall.back().inset});
    const Vertex right = TopPoint(theme, {half, theme.wall.back().inset});
    const auto midline = [&](int i) { return TopPoint(theme, {half - static_cast<float>(i), 0.5f}); };
    const int middle = length / 2;
    for (int i = 0; i < middle; ++i) piece.Add(right, midline(i), midline(i + 1));
    piece.Add(right, midline(middle), left);
    for (int i = middle; i < length; ++i) piece.Add(left, midline(i), midline(i + 1));
    return piece;
}

/// Written out, because a sine's rounding would open cracks between the pieces.
const Mat4 QuarterTurn(glm::mat3(Axis::Forward, Axis::Up, -Axis::Right));

Mat4 TurnedAbout(Vec3 point, size_t turns) {
    Mat4 placement = glm::translate(Mat4(1), point);
    for (size_t turn = 0; turn < turns; ++turn) placement *= QuarterTurn;
    return placement;
}

Vec3 JointPoint(Cell joint) {
    return Vec3(joint.x, 0, joint.y) - Vec3(0.5f, 0, 0.5f);
}

}

WallBuilder::WallBuilder(const FloorGrid& grid, const FloorTheme& theme)
    : _grid(grid), _theme(theme), _outerCorner(WallPiece(theme, OuterCornerFace)),
      _innerCorner(WallPiece(theme, InnerCornerFace)) {
    AddWallTop(_solid, theme, {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}});
}

void WallBuilder::AddRows(Surface& surface, int firstRow, int endRow) const {
    for (int z = firstRow; z < endRow; ++z) {
        for (int x = 0; x <= _grid.Width(); ++x) {
            const Cell joint(x, z);
            AddCorners(surface, joint);
            const std::optional<size_t> turn = StraightTurn(joint);
            if (!turn) continue;
            // A straight wall is one piece from where it starts to where it turns, or its mesh ends.
            const Cell along = *turn % 2 == 0 ? Cell(1, 0) : Cell(0, 1);
            const auto continues = [&](Cell next) {
                return next.y >= firstRow && next.y < endRow && StraightTurn(next) == turn;
            };
            if (continues(joint - along)) continue;
            int length = 1;
            while (continues(joint + length * along)) ++length;
            const Vec3 middle = (JointPoint(joint) + JointPoint(joint + (length - 1) * along)) / 2.0f;
            surface.Append(StraightPiece(_theme, length), TurnedAbout(middle, *turn));
        }
    }
}

std::array<bool, 4> WallBuilder::WallsAround(Cell joint) const {
    // The four cells that meet at this one's lowest corner, anticlockwise from above.
    return {_grid.IsWall(joint), _grid.IsWall(joint - Cell(1, 0)), _grid.IsWall(joint - 1),
            _grid.IsWall(joint - Cell(0, 1))};
}

std::optional<size_t> WallBuilder::StraightTurn(Cell joint) const {
    const std::array isWall = WallsAround(joint);
    for (size_t turn = 0; turn < 4; ++turn)
        if (isWall[turn] && isWall[(turn + 1) % 4] && !isWall[(turn + 2) % 4] && !isWall[(turn + 3) % 4]) return turn;
    return std::nullopt;
}

void WallBuilder::AddCorners(Surface& surface, Cell joint) const {
    const std::array isWall = WallsAround(joint);
    if (std::ranges::count(isWall, true) == 4) return surface.Append(_solid, TurnedAbout(JointPoint(joint), 0));
    for (size_t turn = 0; turn < 4; ++turn) {
        if (!isWall[turn]) continue;
        const bool next = isWall[(turn + 1) % 4];
        const bool previous = isWall[(turn + 3) % 4];
        if (!next && !previous) surface.Append(_outerCorner, TurnedAbout(JointPoint(joint), turn));
        if (next && previous) surface.Append(_innerCorner, TurnedAbout(JointPoint(joint), turn));
    }
}

}
