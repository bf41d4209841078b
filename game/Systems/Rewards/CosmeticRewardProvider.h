#pragma once

#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Core/Providers/Singleton.h"
#include "framework/Sequences/Sequence.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

/// The cosmetics that are given away as prizes, in the order they are given.
class RewardDatabase final : public Velmor::Core::ADatabase {
public:
    using Entry = Velmor::Core::DefinitionRef<CosmeticDefinition>;

    static void Describe(Engine::TypeBuilder<RewardDatabase>& type);

    const std::vector<Entry>& CosmeticRewards() const { return cosmeticRewards; }
    /// Empty, with an error line, for an id that is not listed.
    CosmeticRef LoadCosmetic(Velmor::Core::DefinitionId id) const;

private:
    std::vector<Entry> cosmeticRewards;
};

/// Hands out the prizes of `RewardDatabase` that are still locked.
class CosmeticRewardProvider final : public Velmor::Core::Singleton<CosmeticRewardProvider> {
public:
    CosmeticRewardProvider();

    /// From the first provider that was made; empty when nothing is left.
    static CosmeticRef GetNextReward() { return Instance()->_sequence.GetNextEntry().data.Resolve(); }

private:
    Velmor::Sequences::Sequence<RewardDatabase::Entry> _sequence;
};

}
