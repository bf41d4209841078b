/*
 * Builds a wall out of block templates if it is set to, and takes it from whole to broken once.
 * OnCreate lays the columns out and then flattens them into `_blocks`, which both the break and
 * the deactivator volumes read. The first bullet removes the entrance shields, breaks the wall and
 * blasts its blocks. A block pushed into a deactivator only breaks the wall, without touching the
 * shields or flinging anything. Once the wall is broken, a bullet just pushes the block that it
 * hits.
 */
#include "game/Game/Objects/BreakableWall/BreakableWall.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/RigidBody.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(BreakableWallPart, Component);
ENGINE_TYPE(BreakableWallVisionBlock, Component);
ENGINE_TYPE(BreakableWallColumn, Component);
ENGINE_TYPE(BreakableWallVisionBlockDeactivator, Component);
ENGINE_TYPE(BreakableWall, Component);

namespace {

constexpr float ExplosionForce = 30;
constexpr float ExplosionRadius = 8;
/// How far out of the wall, on the side that the bullet came from, the blocks are blown from.
constexpr float ExplosionDistance = 3;
constexpr Vec3 LooseBlockSize{0.5f};
constexpr float BrokenWallPushFactor = 5;

}

void BreakableWallPart::Describe(TypeBuilder<BreakableWallPart>& type) {
    type.Field("_visionBlocker", &BreakableWallPart::_visionBlocker)
        .Field("_rigidbody", &BreakableWallPart::_rigidbody);
}

void BreakableWallVisionBlock::Describe(TypeBuilder<BreakableWallVisionBlock>& type) {
    type.Field("_owner", &BreakableWallVisionBlock::_owner);
}

void BreakableWallColumn::Describe(TypeBuilder<BreakableWallColumn>& type) {
    type.Field("_blocks", &BreakableWallColumn::_blocks);
}

void BreakableWallVisionBlockDeactivator::Describe(TypeBuilder<BreakableWallVisionBlockDeactivator>& type) {
    type.Field("_owner", &BreakableWallVisionBlockDeactivator::_owner);
}

void BreakableWallVisionBlockDeactivator::OnTriggerEnter(Collider& other) {
    if (!_owner || _owner->IsWallActuallyBroken()) return;
    Ref<BreakableWallPart> block = other.GetEntity().GetComponent<BreakableWallPart>();
    // The collider may sit on another entity than the block's part, so the entity of its rigid
    // body is tried next.
    if (!block && other.Body()) block = other.Body()->GetEntity().GetComponent<BreakableWallPart>();
    // Blocks of another wall that land in this volume do not count.
    if (!block || std::ranges::find(_owner->Blocks(), block) == _owner->Blocks().end()) return;
    _owner->SetWallIsActuallyBroken();
}

void BreakableWall::Describe(TypeBuilder<BreakableWall>& type) {
    type.Field("_columns", &BreakableWall::_columns)
        .Field("_visionBlockDeactivators", &BreakableWall::_visionBlockDeactivators)
        .Field("_catEntranceShields", &BreakableWall::_catEntranceShields)
        .Field("columnCount", &BreakableWall::columnCount)
        .Field("rowCount", &BreakableWall::rowCount)
        .Field("blockSize", &BreakableWall::blockSize)
        .Field("blockTemplates", &BreakableWall::blockTemplates)
        .Field("spans", &BreakableWall::spans);
}

void BreakableWall::OnCreate() {
    // Has to come first: the loop below also collects the blocks of the columns added here.
    LayOutColumns();
    for (const Ref<BreakableWallColumn>& column : _columns) {
        if (!column) continue;
        for (const Ref<BreakableWallPart>& block : column->Blocks()) {
            if (!block) continue;
            block->SetRelatedWall(*this);
            _blocks.push_back(block);
        }
    }
}

void BreakableWall::LayOutColumns() {
    // Without a count or templates, `_columns` stays as it was set and the spans keep their scale.
    if (columnCount <= 0 || blockTemplates.empty()) return;
    const float width = blockSize.x * static_cast<float>(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        Entity& columnEntity = Entity::Create(fmt::format("Column{}", c + 1));
        columnEntity.SetParent(&GetEntity(), EKeep::Local);
        // Positions are block centres, hence the half. Four columns of 0.5 make a width of 2 and
        // stand at x -0.75, -0.25, 0.25 and 0.75.
        columnEntity.GetTransform().SetLocalPosition({(static_cast<float>(c) + 0.5f) * blockSize.x - width / 2, 0, 0});
        BreakableWallColumn& column = columnEntity.AddComponent<BreakableWallColumn>();
        for (int r = 0; r < rowCount; ++r) {
            // Each column starts two templates further on than the one before. With three
            // templates, column 0 runs 0, 1, 2 and column 1 runs 2, 0, 1; with one or two, all
            // columns are alike.
            const Ref<Entity>& original = blockTemplates[static_cast<size_t>(c * 2 + r) % blockTemplates.size()];
            // An empty template leaves a gap at this height; the blocks above keep their places.
            if (!original) continue;
            Entity& block = Instantiate(*original, &columnEntity);
            block.GetTransform().SetLocalPosition({0, (static_cast<float>(r) + 0.5f) * blockSize.y, 0});
            // A block without a part still stands in the scene, but is left out of `_blocks` and
            // so of everything done when the wall breaks.
            if (const Ref<BreakableWallPart> part = block.GetComponent<BreakableWallPart>()) column.AddBlock(*part);
        }
        _columns.emplace_back(&column);
    }
    for (const Ref<Transform>& span : spans) {
        if (!span) continue;
        Vec3 scale = span->LocalScale();
        scale.x = width;
        span->SetLocalScale(scale);
    }
}

void BreakableWall::SetWallIsActuallyBroken() {
    if (_isWallActuallyBroken) return;
    // Set before anything is raised, so that a listener that calls back in here returns at once.
    _isWallActuallyBroken = true;
    for (const Ref<BreakableWallPart>& block : _blocks)
        if (block && block->VisionBlocker()) block->VisionBlocker()->GetEntity().SetActive(false);
    for (const Ref<BreakableWallVisionBlockDeactivator>& deactivator : _visionBlockDeactivators)
        if (deactivator) deactivator->GetEntity().SetActive(false);
    // Feedback, signal and event come after the vision blockers are off, so listeners find the
    // wall already see-through.
    LevelLoop::Current().PlayObjectDropFeedback();
    AddInGameActionNotifier(Onboarding::EOnboardingConstants::BreakWall);
    Velmor::Core::SignalBus<Core::BreakWallSignal>::Dispatch();
    Event_OnWallActualBreak();
}

void BreakableWall::RemoveCanEntranceShields() {
    // Kept apart from the broken flag: the shields can go while the wall still stands, and
    // breaking the wall does not remove them.
    if (_areCatEntranceShieldsRemoved) return;
    _areCatEntranceShieldsRemoved = true;
    for (const Ref<Entity>& shield : _catEntranceShields)
        if (shield) shield->SetActive(false);
}

void BreakableWall::SetBulletHit(const RaycastHit& /*hit*/, Vec3 bulletDir, float bulletMoveSpeed,
                                 BreakableWallPart& block) {
    if (_isWallActuallyBroken) {
        // The push grows with the bullet's speed: a direction of length 1 at speed 20 gives a
        // force of 100.
        if (block.Rigidbody()) block.Rigidbody()->AddForce(bulletDir * bulletMoveSpeed * BrokenWallPushFactor);
        return;
    }
    RemoveCanEntranceShields();
    // From here on bullets take the branch above, so the wall is blasted at most once, and not at
    // all if a pushed block broke it first.
    SetWallIsActuallyBroken();
    Explode(bulletDir);
}

// The blocks burst away from a point out on the bullet's side, column by column up to the first one that is switched
// off; shrunk a little, so that they come loose of each other.
void BreakableWall::Explode(Vec3 bulletDir) {
    const Transform& transform = GetTransform();
    const Vec3 forward = transform.Forward();
    // A zero vector has no angle; it counts as 0, as if the bullet flew along the wall's forward.
    const float angle = glm::length(bulletDir) * glm::length(forward) < 1e-15f ? 0 : Math::Angle(bulletDir, forward);
    // The origin lies where the bullet came from. Flying along forward gives angle 0 and side -1,
    // so a point 3 behind the wall; flying against it gives 180 and a point 3 in front. Exactly 90
    // counts as behind.
    const float side = angle > 90 ? 1.0f : -1.0f;
    const Vec3 origin = transform.Position() + forward * side * ExplosionDistance;
    for (const Ref<BreakableWallColumn>& column : _columns) {
        if (!column || !column->GetEntity().IsActive()) break;
        for (const Ref<BreakableWallPart>& block : column->Blocks()) {
            if (!block) continue;
            if (block->Rigidbody()) block->Rigidbody()->AddExplosionForce(ExplosionForce, origin, ExplosionRadius);
            if (const Ref<BoxCollider> box = block->GetEntity().GetComponent<BoxCollider>())
                box->SetSize(LooseBlockSize);
        }
    }
}

Vec3 BreakableWall::GetMiddlePoint() const {
    Vec3 sum{0};
    int count = 0;
    for (const Ref<BreakableWallColumn>& column : _columns) {
        // Unlike Explode, which stops at the first column that is off, this skips it and goes on.
        if (!column || !column->GetEntity().IsActive()) continue;
        // A column's own position is used, not its blocks'. A laid-out column has its origin at
        // its foot, so the result lies at the height of the wall's base.
        sum += column->GetTransform().Position();
        ++count;
    }
    // A wall without a column standing has no middle of its own columns: its own place is the nearest answer.
    return count == 0 ? GetTransform().Position() : sum / static_cast<float>(count);
}

}
