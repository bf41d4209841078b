/*
 * Decides whether a trail can be picked up in the current main level and records the pickup. The
 * queries combine the saved progress with the trail definitions of the cosmetics system.
 * PickATrail runs the same search again, stores the result as picked up and previewed, saves, and
 * may pass it on to be unlocked at once.
 */
#include "game/Systems/TrailSystem/TrailPickupSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/TrailSystem/TrailUnlockSystem.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::TrailRef, Core::SaveGameSystem, Core::SaveFileData;

ENGINE_TYPE(TrailPickupSystem, Velmor::Core::SingletonBehaviour<TrailPickupSystem>);

namespace {

// Event trails and bundle-only trails are not offered as level pickups.
bool IsPreviewable(const Core::TrailDefinition& trail) {
    return !trail.IsEvent() && !trail.IsBundleOnly();
}

}

void TrailPickupSystem::Describe(TypeBuilder<TrailPickupSystem>& type) {
    type.Field("_isInstantUnlock", &TrailPickupSystem::_isInstantUnlock)
        .Field("_trailUnlockSystem", &TrailPickupSystem::_trailUnlockSystem);
}

void TrailPickupSystem::OnCreate() {
    SingletonBehaviour::OnCreate();
    _cosmeticsSystem = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
    // A reference set in the type's fields wins, then a component on this entity, then one found
    // in the scene. It may still be empty after that, which PickATrail checks for.
    if (!_trailUnlockSystem) _trailUnlockSystem = GetEntity().GetComponent<TrailUnlockSystem>();
    if (!_trailUnlockSystem) _trailUnlockSystem = Scenes::Find<TrailUnlockSystem>();
}

Core::CosmeticsSystem& TrailPickupSystem::Cosmetics() const {
    return *_cosmeticsSystem;
}

bool TrailPickupSystem::ShouldShowTrailPickup() const {
    return CanPickupInCurrentLevel() && TryGetAPreviewTrail() && HasNonEventTrailForLevel();
}

bool TrailPickupSystem::CanPickupInCurrentLevel() const {
    // Only the latest pickup level is saved, so that level stays closed until a pickup in another
    // one replaces it.
    return Core::ProgressProviderUtility::MainLevelIndex() != SaveGameSystem::Data().LastTrailPickUpLevelIndex;
}

TrailRef TrailPickupSystem::TryGetAPreviewTrail() const {
    const std::vector<TrailRef> previewable = Cosmetics().FindTrails(IsPreviewable);
    if (previewable.empty()) return nullptr;

    // The scan starts after the trail met last, so that two trails of one level take turns.
    const int count = static_cast<int>(previewable.size());
    const int start = (std::max(SaveGameSystem::Data().LastPreviewedTrailIndex, -1) + 1) % count;
    const int level = Core::ProgressProviderUtility::MainLevelIndex();
    // The index wraps round, so every trail is tested at most once whatever the start: with 3
    // trails and a start of 2, the order is 2, 0, 1. The result is null when none begins at this
    // level.
    for (int i = 0; i < count; ++i)
        if (const TrailRef& trail = previewable[(start + i) % count]; trail->FirstLevelIndex() == level) return trail;
    return nullptr;
}

bool TrailPickupSystem::HasNonEventTrailForLevel() const {
    const int level = Core::ProgressProviderUtility::MainLevelIndex();
    return !Cosmetics()
                .FindTrails([level](const Core::TrailDefinition& trail) {
                    // Bundle-only trails count here, unlike in IsPreviewable.
                    return trail.FirstLevelIndex() == level && !trail.IsEvent();
                })
                .empty();
}

void TrailPickupSystem::PickATrail() {
    const TrailRef trail = TryGetAPreviewTrail();
    // With no trail for this level, the save and the preview stay as they are.
    if (!trail) return;

    SaveFileData& save = SaveGameSystem::Data();
    // Closes the level for CanPickupInCurrentLevel, and so for ShouldShowTrailPickup.
    save.LastTrailPickUpLevelIndex = Core::ProgressProviderUtility::MainLevelIndex();
    save.LastPreviewedTrailIndex = Cosmetics().GetTrailIndex(trail);
    Cosmetics().PickedUpTrail = trail;
    Cosmetics().SetPreviewTrail(trail);
    SaveGameSystem::Save();

    // Must come after SetPreviewTrail, because UnlockTrailInstant does nothing while no trail is
    // previewed.
    if (_isInstantUnlock && _trailUnlockSystem) _trailUnlockSystem->UnlockTrailInstant(trail);
}

}
