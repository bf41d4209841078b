/*
 * Answers whether a guard sees the cat and draws his cone, two jobs that share the angle and range
 * but cast separate rays. `CanSeePlayer` tests distance, then angle, then one ray from the eye.
 * The drawing side fixes its rim angles and builds the whole cone in the first frame; late frames
 * cut it with one ray per rim angle while the cat is near. `_isVisionMeshRefreshed` is true while
 * the mesh holds the whole cone, so that is rebuilt only after a cut.
 */
#include "game/Game/Objects/Police/VisionCone/PoliceVision.h"

#include "engine/Physics/Physics.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "game/Core/Utility/OstrandUtility.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Police/Police.h"

#include <cmath>

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PoliceVision, Component);

namespace {

// Degrees added to the full angle, so half goes to each side: a cone of 30 degrees sees a normal
// cat up to 18 degrees off its axis and a big one up to 19.
constexpr float NormalCatWidening = 6;
constexpr float BigCatWidening = 8;
// Taken off the range for the point where the ray meets the cat: at a range of 3 it must lie
// nearer than 2.55 for a normal cat and 2.65 for a big one.
constexpr float NormalCatReachShortfall = 0.45f;
constexpr float BigCatReachShortfall = 0.35f;

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

Entity& RootOf(Entity& entity) {
    Entity* root = &entity;
    while (const Ref<Entity> parent = root->Parent()) root = parent.Get();
    return *root;
}

/// The rim is lighter than the apex, which softens the cone's far edge.
Vertex ConeVertex(Vec3 position, bool isRim) {
    return {.position = position, .normal = Axis::Up, .color = Color(1, 1, 1, isRim ? 0.55f : 1), .uv = Vec2(0)};
}

}

void PoliceVision::Describe(TypeBuilder<PoliceVision>& type) {
    type.Field("owner", &PoliceVision::owner)
        .Field("vision_angle", &PoliceVision::vision_angle)
        .Field("vision_range", &PoliceVision::vision_range)
        .Field("meshFilter", &PoliceVision::_meshFilter)
        .Field("precision", &PoliceVision::_precision);
}

PoliceVision::PoliceVision() = default;
PoliceVision::~PoliceVision() = default;

// Falls back to this entity's own position when there is no owner or he has no eye transform.
Vec3 PoliceVision::EyePosition() const {
    const Ref<Transform> eye = owner ? owner->EyeTr() : nullptr;
    return eye ? eye->Position() : GetTransform().Position();
}

bool PoliceVision::CanSeePlayer() const {
    const Ref<Player> cat = Player::Instance();
    if (!cat) return false;
    const Vec3 eye = EyePosition();
    const Vec3 catPosition = cat->Position();
    const float range = vision_range;
    if (!Core::OstrandUtility::IsWithinDistance2D(catPosition, eye, range)) return false;

    const float flatDistance = FlatDistance(catPosition, eye);
    // A cat straight above or below the eye has no flat direction; the zero vector avoids dividing
    // by zero.
    const Vec3 direction = flatDistance <= 0.00001f ? Vec3(0) : Math::Flat(catPosition - eye) / flatDistance;
    const bool isBig = cat->IsBig();
    const float widening = isBig ? BigCatWidening : NormalCatWidening;
    // The cosine falls as the angle grows, so a smaller dot product means that the cat is farther
    // off the axis than the cone allows.
    if (glm::dot(GetTransform().Forward(), direction) <
        std::cos((vision_angle + widening) / 2 * Math::DegreesToRadians))
        return false;

    const std::optional<RaycastHit> hit =
        Physics::Raycast({eye, direction}, range, LevelLoop::Current().PoliceDetectionLayerMask());
    if (!hit || !hit->collider) return false;
    // Comparing roots lets a hit on a child collider of the cat count, while a wall that the ray
    // meets instead hides it.
    if (&RootOf(hit->collider->GetEntity()) != &RootOf(cat->GetEntity())) return false;
    const float reach = range - (isBig ? BigCatReachShortfall : NormalCatReachShortfall);
    return FlatDistance(eye, hit->point) < reach;
}

void PoliceVision::OnFirstFrame() {
    _mesh = std::make_unique<Mesh>();
    if (_meshFilter) _meshFilter->mesh = *_mesh;
    _minmax = static_cast<int>(std::nearbyint(vision_angle / 2));
    // The floor of 0.01 keeps the loop below moving when the angle is 0, where a step of 0 would
    // never end it.
    _stepAngle = std::max(vision_angle / static_cast<float>(std::max(_precision, 1)), 0.01f);
    // As many rim points as the steps give, however many that is.
    _rimAngles.clear();
    // An angle of 30 with a precision of 8 gives a step of 3.75 and nine rim angles from -15 to
    // 15.
    for (float angle = static_cast<float>(-_minmax); angle <= static_cast<float>(_minmax); angle += _stepAngle)
        _rimAngles.push_back(angle);
    BuildFullCone();
}

// Adding 90 turns 0 degrees into the local +Z axis, which is forward, and 90 degrees into -X,
// which is left.
Vec3 PoliceVision::RimPoint(float degrees) const {
    const float radians = (degrees + 90) * Math::DegreesToRadians;
    return {std::cos(radians) * vision_range, 0, std::sin(radians) * vision_range};
}

void PoliceVision::BuildFullCone() {
    MeshData data;
    data.vertices.reserve(_rimAngles.size() + 1);
    data.vertices.push_back(ConeVertex(Vec3(0), false));
    for (const float angle : _rimAngles) data.vertices.push_back(ConeVertex(RimPoint(angle), true));
    const auto count = static_cast<uint32_t>(data.vertices.size());
    for (uint32_t k = 1; k + 1 < count; ++k) data.AddTriangle(0, k + 1, k);
    _mesh->SetData(std::move(data));
    _isVisionMeshRefreshed = true;
}

// Moves vertices only, so `BuildFullCone` must already have made the apex and one vertex per rim
// angle; triangles and colors stay as that set them.
void PoliceVision::CutCone() {
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.Position();
    const LayerMask walls = LevelLoop::Current().PoliceVisionLayerMask();
    _mesh->Edit([&](MeshData& data) {
        data.vertices.at(0).position = Vec3(0);
        for (size_t i = 0; i < _rimAngles.size(); ++i) {
            const Vec3 local = RimPoint(_rimAngles[i]);
            Vec3 point = local;
            // The 0 as fourth component turns the direction into world space without adding the
            // entity's position.
            const Vec3 world = Math::Normalized(Vec3(transform.WorldMatrix() * Vec4(local, 0)));
            if (const std::optional<RaycastHit> hit = Physics::Raycast({origin, world}, vision_range, walls))
                point = Math::SquaredLength(local) < 1e-10f ? Vec3(0) : Math::Normalized(local) * hit->distance;
            data.vertices.at(i + 1).position = point;
        }
        data.RecalculateNormals();
    });
    _isVisionMeshRefreshed = false;
}

void PoliceVision::OnLateFrame() {
    if (!_mesh) return;
    if (!owner) {
        GetEntity().SetActive(false);
        return;
    }
    const Ref<Player> cat = Player::Instance();
    const bool isCatNear =
        cat && Core::OstrandUtility::IsWithinDistance2D(cat->Position(), EyePosition(), VisionCalculationRange);
    if (isCatNear)
        CutCone();
    else if (!_isVisionMeshRefreshed)
        BuildFullCone();
}

}
