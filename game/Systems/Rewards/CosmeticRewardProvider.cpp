/*
 * Gives out prize cosmetics from a database list, passing over those the player already owns. The
 * provider builds a sequence over that list with IsStillLocked as its filter, so ownership is read
 * from CosmeticsSystem and not recorded here.
 */
#include "game/Systems/Rewards/CosmeticRewardProvider.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(RewardDatabase, Velmor::Core::ADatabase);

namespace {

bool IsStillLocked(const Velmor::Sequences::SequenceEntry<RewardDatabase::Entry>& entry) {
    // Validity is tested first, so an entry that refers to nothing is never resolved.
    return entry.Data.IsValid() &&
           !Velmor::Systems::SystemProvider::Get<CosmeticsSystem>()->IsUnlocked(entry.Data.Resolve());
}

}

void RewardDatabase::Describe(TypeBuilder<RewardDatabase>& type) {
    type.Field("cosmeticRewards", &RewardDatabase::cosmeticRewards);
}

CosmeticRef RewardDatabase::LoadCosmetic(Velmor::Core::DefinitionId id) const {
    // Only listed ids are resolved, even if the cosmetic exists elsewhere.
    if (std::ranges::count(cosmeticRewards, Entry(id)) != 0) return Entry(id).Resolve();
    Log::Error("Cosmetic with ID '{}' not found in RewardDatabase.", id);
    return nullptr;
}

CosmeticRewardProvider::CosmeticRewardProvider()
    : _sequence("CosmeticRewards", Velmor::Core::DatabaseProvider::Get<RewardDatabase>()->CosmeticRewards(),
                IsStillLocked) {}

}
