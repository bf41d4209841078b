/*
 * Runs the pet-care pieces of a level: a food bag to collect, sections that appear only at the
 * right stage, a cage, and a kitten that follows the cat once freed. The sections are hidden on
 * creation and shown in the first frame if PetCareSystem reports their stage. A body entering the
 * cage unlocks it, the cage raises its event, and PetUnlockLogic answers by handing the cat's
 * transform to the kitten. That event is raised once, so the subscription has to exist before the
 * unlock. After a freeing pause the kitten walks a grid path that is searched anew at short
 * intervals.
 */
#include "game/Game/Objects/PetCare/PetCareLevelPieces.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Math/Bounds.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Entity.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/Objects/Player/VisionTarget.h"
#include "game/Game/Objects/Props/PropCues.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"

#include <queue>
#include <unordered_map>

namespace Ostrand::PetCare {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(PetFoodBagPlaceHolder, Component);
ENGINE_TYPE(PetFoodBag, Component);
ENGINE_TYPE(PetBagPlusOne, Component);
ENGINE_TYPE(PetRescueLevelLogic, Component);
ENGINE_TYPE(PetTrappedLevelLogic, Component);
ENGINE_TYPE(PetCage, Component);
ENGINE_TYPE(Pet, Component);
ENGINE_TYPE(PetUnlockLogic, Component);

namespace {}

// --- The food bag.

void PetFoodBag::Describe(TypeBuilder<PetFoodBag>& type) {
    type.Field("_animator", &PetFoodBag::_animator)
        .Field("_collectHintRootTr", &PetFoodBag::_collectHintRootTr)
        .Field("_grabParticle", &PetFoodBag::_grabParticle)
        .Field("munchSfx", &PetFoodBag::munchSfx);
}

void PetFoodBag::OnCreate() {
    if (_collectHintRootTr) _collectHintRootTr->SetActive(false);
}

void PetFoodBag::OnFirstFrame() {
    const Ref<PetCareSystem> system = PetCareSystem::Find();
    // The hint is meant for the first bag ever shown. The flag is set as soon as the hint appears,
    // so bags whose first frame comes later, even in the same level, stay without one.
    if (!system || system->IsKittyFoodEverShownInAnyLevel()) return;
    if (_collectHintRootTr) _collectHintRootTr->SetActive(true);
    system->SetKittyFoodEverShownInAnyLevel(true);
}

void PetFoodBag::OnTriggerEnter(Collider& other) {
    // The bag stays in the scene for a second after being taken, and this flag keeps the cat from
    // collecting it again in that time.
    if (_isDisappearing || !other.GetEntity().HasTag(CatTag)) return;
    if (_collectHintRootTr) _collectHintRootTr->SetActive(false);
    if (const Ref<PetCareSystem> system = PetCareSystem::Find()) system->SetBagCaptured(GetTransform());
    Velmor::Core::SignalBus<Core::CollectKittyFoodSignal>::Dispatch({});
    PlayAndUnparentGrabParticle();
    Game::PlayPropSound(munchSfx);
    Disappear();
}

void PetFoodBag::PlayAndUnparentGrabParticle() {
    if (!_grabParticle) return;
    // The sparkle outlives the bag, and goes with the level.
    _grabParticle->GetEntity().SetParent(GetEntity().Parent());
    _grabParticle->Play();
}

void PetFoodBag::Disappear() {
    // The exchange sets the flag and returns its old value, so only the first call goes on to
    // start the timer.
    if (std::exchange(_isDisappearing, true)) return;
    if (_animator) _animator->SetTrigger("GetEaten");
    // The one-second wait leaves time for the animation before the entity is destroyed.
    Tween::Timer(*this, 1).OnComplete(this, [this] { GetEntity().Destroy(); });
}

void PetBagPlusOne::OnFirstFrame() {
    Tween::Timer(*this, 1.5f).OnComplete(this, [this] { GetEntity().Destroy(); });
}

// --- The rescue level.

void PetRescueLevelLogic::Describe(TypeBuilder<PetRescueLevelLogic>& type) {
    type.Field("KittyRescuePart", &PetRescueLevelLogic::KittyRescuePart);
}

void PetRescueLevelLogic::OnCreate() {
    if (KittyRescuePart) KittyRescuePart->SetActive(false);
}

void PetRescueLevelLogic::OnFirstFrame() {
    const Ref<PetCareSystem> system = PetCareSystem::Find();
    // Without a PetCareSystem the part stays hidden, just as when the rescue level is not active.
    if (KittyRescuePart) KittyRescuePart->SetActive(system && system->IsFeedTheKittyRescueLevelActive());
}

void PetTrappedLevelLogic::Describe(TypeBuilder<PetTrappedLevelLogic>& type) {
    type.Field("trappedPart", &PetTrappedLevelLogic::trappedPart)
        .Field("kittyAnimator", &PetTrappedLevelLogic::kittyAnimator);
}

void PetTrappedLevelLogic::OnCreate() {
    if (trappedPart) trappedPart->SetActive(false);
}

void PetTrappedLevelLogic::OnFirstFrame() {
    const Ref<PetCareSystem> system = PetCareSystem::Find();
    const bool isWaiting = system && system->PetOnboardingFlowState() == EPetOnboardingFlowState::TrappedKittyShown;
    if (trappedPart) trappedPart->SetActive(isWaiting);
    if (isWaiting && kittyAnimator) kittyAnimator->SetTrigger("Sad");
}

void PetCage::Describe(TypeBuilder<PetCage>& type) {
    type.Field("_layerMask", &PetCage::_layerMask)
        .Field("_animator", &PetCage::_animator)
        .Field("_goUnlockFX", &PetCage::_goUnlockFX)
        .Field("shortSuccessSfx", &PetCage::shortSuccessSfx)
        .Field("cageOpenSfx", &PetCage::cageOpenSfx);
}

void PetCage::OnTriggerEnter(Collider& other) {
    if (_layerMask.Contains(other.GetLayer())) Unlock();
}

void PetCage::Unlock() {
    // The flag is not cleared again, so later bodies in the trigger cause no second notifier,
    // effect or event.
    if (std::exchange(_isUnlocked, true)) return;
    Game::AddInGameActionNotifier(Onboarding::EOnboardingConstants::RescuePet);
    ShowUnlockEffects();
    Event_OnKittyCageUnlock();
}

void PetCage::ShowUnlockEffects() {
    if (_animator) _animator->SetTrigger("Unlock");
    if (_goUnlockFX) _goUnlockFX->SetActive(true);
    Game::PlayPropSound(cageOpenSfx);
    // The success sound follows the opening sound by a quarter of a second; the timer is set to
    // real time.
    Tween::Timer(*this, 0.25f).RealTime().OnComplete(this, [this] { Game::PlayPropSound(shortSuccessSfx); });
}

// --- The kitten.

void Pet::Describe(TypeBuilder<Pet>& type) {
    type.Field("_animator", &Pet::_animator)
        .Field("_freeingDuration", &Pet::_freeingDuration)
        .Field("speed", &Pet::speed)
        .Field("stoppingDistance", &Pet::stoppingDistance)
        .Field("turnSpeed", &Pet::turnSpeed)
        .Field("obstacles", &Pet::obstacles);
}

void Pet::OnFirstFrame() {
    _isMoveTargetNull = !_moveTarget;
    SetState(PetState::Trapped);
}

// Starts the animation of the new state. JustFreed is the only state that ends by itself, moving
// to Normal after _freeingDuration; OnFrame moves the kitten in Normal alone.
void Pet::SetState(PetState state) {
    _currentState = state;
    switch (state) {
    case PetState::Trapped:
        if (_animator) _animator->SetTrigger("Sad");
        break;
    case PetState::JustFreed:
        if (_animator) _animator->SetTrigger("JustFreed");
        Tween::Timer(*this, _freeingDuration).RealTime().OnComplete(this, [this] { SetState(PetState::Normal); });
        break;
    case PetState::Normal:
        if (_animator) _animator->SetTrigger("IdleRun");
        break;
    }
}

// The target must be set before the path is searched, since UpdateDestination reads it. The repath
// timer stands still during the freeing pause, so the kitten sets off on the path found here.
void Pet::FreeKittyNow(Ref<Transform> followTarget) {
    SetMoveFollowTarget(followTarget);
    UpdateDestination();
    SetState(PetState::JustFreed);
}

void Pet::SetMoveFollowTarget(Ref<Transform> target) {
    _moveTarget = target;
    _isMoveTargetNull = !target;
}

void Pet::OnFrame() {
    if (_currentState != PetState::Normal) return;
    // The flag tells whether a target was given, and the second test catches one that has gone
    // since. Walk dereferences the target without checking.
    if (!_isMoveTargetNull && _moveTarget) {
        _repathTimer -= Time::Delta();
        if (_repathTimer <= 0) UpdateDestination();
        Walk();
    } else {
        // A speed of zero still reaches the animator below, so the run blend does not keep its
        // last value.
        _speed = 0;
    }
    if (_animator) _animator->SetFloat("IdleRunSpeed", _speed);
}

namespace {

/// A way over the floor on a grid of half units, around whatever `obstacles` holds, found by A*.
class FloorPath {
public:
    static constexpr float CellSize = 0.5f;
    // Bounds the work when the goal cannot be reached. Since the counter is raised before the
    // comparison, at most 5999 entries are taken off the queue.
    static constexpr int MaxVisits = 6000;

    explicit FloorPath(LayerMask obstacles) : _obstacles(obstacles) {}

    // Returns the waypoints after the start cell, in walking order. If the goal is not reached,
    // they lead to the visited cell nearest to it. The result is empty when start and goal share a
    // cell, or when no visited cell is nearer than the start.
    std::vector<Vec3> Find(Vec3 from, Vec3 to) {
        const Key start = KeyOf(from), goal = KeyOf(to);
        // Maps each cell to its cost so far and its predecessor. The start is its own predecessor,
        // and the walk back below stops there.
        std::unordered_map<int64_t, std::pair<float, int64_t>> cameFrom{{Pack(start), {0.0f, Pack(start)}}};
        using Open = std::pair<float, int64_t>;
        // The greater comparison puts the lowest estimated total on top. Costs and estimates are
        // counted in cells, not in world units.
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        open.push({Heuristic(start, goal), Pack(start)});
        int visits = 0;
        int64_t reached = Pack(start);
        float best = Heuristic(start, goal);
        while (!open.empty() && ++visits < MaxVisits) {
            const int64_t current = open.top().second;
            open.pop();
            const Key cell = Unpack(current);
            if (cell == goal) {
                reached = current;
                break;
            }
            // Remembers the closest cell so far as a fallback end; on a tie the earlier one stays.
            if (const float h = Heuristic(cell, goal); h < best) best = h, reached = current;
            for (const auto [dx, dz] :
                 {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const Key next{cell.first + dx, cell.second + dz};
                // Only neighbours are tested, not the start cell, so a kitten standing in a
                // blocked cell can still walk out of it.
                if (IsBlocked(next)) continue;
                // No cutting a wall's corner.
                if (dx != 0 && dz != 0 &&
                    (IsBlocked({cell.first + dx, cell.second}) || IsBlocked({cell.first, cell.second + dz})))
                    continue;
                // The cost comes from the map, not from the queue entry. A cell queued twice is
                // therefore expanded with its cheapest known cost, and the outdated entry only
                // uses up a visit.
                const float cost = cameFrom[current].first + (dx != 0 && dz != 0 ? 1.414f : 1.0f);
                const auto found = cameFrom.find(Pack(next));
                if (found != cameFrom.end() && found->second.first <= cost) continue;
                cameFrom[Pack(next)] = {cost, current};
                open.push({cost + Heuristic(next, goal), Pack(next)});
            }
        }
        std::vector<Vec3> path;
        for (int64_t at = reached; at != Pack(start); at = cameFrom[at].second)
            path.push_back(PointOf(Unpack(at), from.y));
        std::ranges::reverse(path);
        // When the goal cell was reached, the last waypoint becomes the exact target instead of
        // the cell's centre. Height stays that of the start throughout.
        if (!path.empty() && reached == Pack(goal)) path.back() = {to.x, from.y, to.z};
        return path;
    }

private:
    using Key = std::pair<int, int>;

    // Puts x in the upper 32 bits and z in the lower. The unsigned cast stops a negative z from
    // spilling its sign into x: (1, -1) packs to 0x1FFFFFFFF and unpacks to the same pair.
    static int64_t Pack(Key key) { return (static_cast<int64_t>(key.first) << 32) ^ static_cast<uint32_t>(key.second); }
    static Key Unpack(int64_t packed) {
        return {static_cast<int>(packed >> 32), static_cast<int>(static_cast<uint32_t>(packed))};
    }
    static Key KeyOf(Vec3 point) {
        // Floor is needed for negative coordinates: x = -0.2 gives -0.4 and so cell -1. Truncation
        // would give 0 and make cell 0 twice as wide as the others.
        return {static_cast<int>(std::floor(point.x / CellSize)), static_cast<int>(std::floor(point.z / CellSize))};
    }
    static Vec3 PointOf(Key key, float y) {
        return {(static_cast<float>(key.first) + 0.5f) * CellSize, y,
                (static_cast<float>(key.second) + 0.5f) * CellSize};
    }
    static float Heuristic(Key a, Key b) {
        return glm::length(Vec2(static_cast<float>(a.first - b.first), static_cast<float>(a.second - b.second)));
    }
    bool IsBlocked(Key key) {
        // Inserts a placeholder and reports whether the cell is new, so the physics query runs
        // once per cell in a search, however many neighbours ask.
        const auto [found, isNew] = _blocked.try_emplace(Pack(key), false);
        if (isNew) {
            // The test height is fixed at 0.5 and does not follow the kitten, so the search treats
            // the floor as a single level.
            const Vec3 centre = PointOf(key, 0.5f);
            found->second = !Physics::OverlapBox(
                                 Bounds::FromCenter(centre, Vec3(CellSize * 0.8f, 0.6f, CellSize * 0.8f)), _obstacles)
                                 .empty();
        }
        return found->second;
    }

    LayerMask _obstacles;
    std::unordered_map<int64_t, bool> _blocked;
};

}

void Pet::UpdateDestination() {
    constexpr float RepathSeconds = 0.25f;
    // Reset on each call, including the one from FreeKittyNow, so the next search is a full
    // interval away.
    _repathTimer = RepathSeconds;
    if (!_moveTarget) return _path.clear();
    // A new FloorPath starts with no remembered cells, so obstacles that have moved are noticed at
    // the next search.
    _path = FloorPath(obstacles).Find(GetTransform().Position(), _moveTarget->Position());
}

// Needs a live _moveTarget, which OnFrame checks first. The distance to the target ignores height,
// and the kitten stands still within stoppingDistance or without a path.
void Pet::Walk() {
    Transform& transform = GetTransform();
    const Vec3 target = _moveTarget->Position();
    const Vec3 here = transform.Position();
    const Vec3 toTarget{target.x - here.x, 0, target.z - here.z};
    _speed = 0;
    if (glm::length(toTarget) <= stoppingDistance || _path.empty()) return;

    float step = speed * Time::Delta();
    Vec3 position = here;
    // Spends the whole step even across waypoints: with a step of 0.7 and the next two waypoints
    // 0.5 apart in a line, it passes the first and goes 0.2 towards the second.
    while (step > 0 && !_path.empty()) {
        const Vec3 waypoint{_path.front().x, here.y, _path.front().z};
        const float distance = glm::distance(position, waypoint);
        // A waypoint at the current position is used up here, so the division below always has a
        // distance greater than zero.
        if (distance <= step) {
            position = waypoint;
            step -= distance;
            _path.erase(_path.begin());
        } else {
            position += (waypoint - position) / distance * step;
            step = 0;
        }
    }
    const Vec3 moved = position - here;
    transform.SetPosition(position);
    // Measured from the ground really covered, so the animation slows when the path ends in
    // mid-step. A frame of zero length gives zero instead of a division by it.
    _speed = Time::Delta() > 0 ? glm::length(moved) / Time::Delta() : 0;
    // A move of almost no length has no usable direction to normalize, so the kitten keeps its
    // facing.
    if (glm::length(moved) > 1e-4f) {
        const Quat facing = Math::LookRotation(glm::normalize(moved));
        // Turns by a share of the remaining angle: turnSpeed 10 at 0.02 s covers a fifth of it.
        // The cap at 1 keeps a long frame from turning past the target.
        transform.SetRotation(glm::slerp(transform.Rotation(), facing, std::min(1.0f, turnSpeed * Time::Delta())));
    }
}

void PetUnlockLogic::Describe(TypeBuilder<PetUnlockLogic>& type) {
    type.Field("petCage", &PetUnlockLogic::petCage).Field("pet", &PetUnlockLogic::pet);
}

void PetUnlockLogic::OnFirstFrame() {
    if (petCage) petCage->Event_OnKittyCageUnlock.Subscribe(this, &PetUnlockLogic::HandleUnlock);
}

void PetUnlockLogic::HandleUnlock() {
    if (!pet) return;
    const Ref<Game::VisionTarget> cat = Game::VisionTarget::Instance();
    // Without a cat the kitten is still freed, but with an empty target, so it has no path and
    // stays where it is.
    pet->FreeKittyNow(cat ? Ref<Transform>(cat->GetTransform()) : Ref<Transform>());
}

}
