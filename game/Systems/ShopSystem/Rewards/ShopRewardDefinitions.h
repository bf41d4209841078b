/*
 * Declares the rewards that a shop offer can give, all behind the same two overrides: one grants
 * the reward, the other captions it. Their fields are private and reach the type system through
 * the static `Describe`, so a reward is set up from data and only read by code.
 */
#pragma once

#include "framework/Currencies/CurrencyDefinition.h"
#include "framework/Rewards/AVisualRewardDefinition.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Shop {

/// An amount of a currency, into the wallet.
class InGameCurrencyRewardDefinition final : public Velmor::Rewards::AVisualRewardDefinition {
public:
    static constexpr std::string_view TitlePrefix = "\u00D7";

    static void Describe(Engine::TypeBuilder<InGameCurrencyRewardDefinition>& type);

    // Hands out the reference as it is, without resolving it.
    Velmor::Core::DefinitionRef<Velmor::Currencies::CurrencyDefinition> Currency() const { return currency; }
    void ProcessReward(int amount) override;
    void AssignRewardTitle(int amount, Engine::Label& text) const override;

private:
    // Which currency is paid out; how much comes with each call of `ProcessReward`, so one
    // definition serves offers of different sizes.
    Velmor::Core::DefinitionRef<Velmor::Currencies::CurrencyDefinition> currency;
};

/// A skin or a trail, unlocked but not put on: the player chooses in the closet.
class CosmeticShopRewardDefinition final : public Velmor::Rewards::AVisualRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<CosmeticShopRewardDefinition>& type);

    Velmor::Core::DefinitionRef<Core::CosmeticDefinition> Cosmetic() const { return cosmetic; }
    // The amount is ignored: an unlock has no quantity.
    void ProcessReward(int amount) override;
    void AssignRewardTitle(int amount, Engine::Label& text) const override;

private:
    Engine::LocalizedString title;
    Velmor::Core::DefinitionRef<Core::CosmeticDefinition> cosmetic;
};

/// No adverts, for good.
class NoAdsShopRewardDefinition final : public Velmor::Rewards::AVisualRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<NoAdsShopRewardDefinition>& type);

    // Does nothing if the record already says that adverts are gone, so granting it again does no
    // more.
    void ProcessReward(int amount) override;
    void AssignRewardTitle(int amount, Engine::Label& text) const override;

private:
    Engine::LocalizedString title;
};

}
