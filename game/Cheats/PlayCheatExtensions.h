#pragma once

#include "game/Cheats/ACheatExtensions.h"

// The pages for what a player earns and uses: pet items, abilities, coins, quests, followers.
namespace Ostrand::Cheats {

/// Pet items and moods, through callbacks that whoever hosts the pet feature assigns; unassigned, they do nothing.
class FeedTheKittyCheatExtensions final : public ACheatExtensions {
public:
    std::string Category() const override { return "04: FeedTheKitty"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

    std::function<void(int)> GainKittyFood;
    std::function<void(int)> GainKittyBrush;
    std::function<void(int)> GainKittyLaser;
    std::function<void()> OnSetKittySad;
    std::function<void(float)> OnSetKittyDirty;
    std::function<void()> OnResetFriendInviteReward;
};

/// Fires the two abilities, and fills their charges.
class AbilitiesCheatExtension final : public ACheatExtensions {
public:
    static constexpr int RocketAbilityId = 1356873454;
    static constexpr int ShieldAbilityId = 662321665;

    std::string Category() const override { return "09: Abilities"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;
};

class EconomyCheatExtension final : public ACheatExtensions {
public:
    static void Initialize();
    static Engine::Ref<EconomyCheatExtension> Instance() { return instance->get(); }

    std::string Category() const override { return "10: Economy"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;
    /// Of the wallet's first currency, saved.
    static void Gain500Coins();

private:
    static inline Engine::Global<std::unique_ptr<EconomyCheatExtension>> instance;
};

/// Drives the daily quests and their chest.
class QuestsCheatExtension final : public ACheatExtensions {
public:
    std::string Category() const override { return "11: Quests"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

    /// The chest one claim short of full, unless it was claimed.
    static void ProgressMegaPrizeToOneShort();
    static void CompleteQuest(int index);
    /// A new set for the current level.
    static void ReloadQuest();
};

class FollowerCheatExtension final : public ACheatExtensions {
public:
    static constexpr int FollowerDefinitionId = 653685367;

    std::string Category() const override { return "13: Follower"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;
};

}
