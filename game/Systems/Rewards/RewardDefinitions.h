#pragma once

#include "framework/Rewards/ARewardDefinition.h"
#include "framework/Rewards/AVisualRewardDefinition.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

enum class ERewardType { None, Item, Skin, Trail, NoAds };
ENGINE_ENUM(ERewardType, None, Item, Skin, Trail, NoAds);

constexpr bool IsCosmetic(ERewardType type) {
    return type == ERewardType::Skin || type == ERewardType::Trail;
}

enum class EItemReward { None, CatFood };
ENGINE_ENUM(EItemReward, None, CatFood);

/// A reward of this game.
class AGameRewardDefinition : public Velmor::Rewards::ARewardDefinition {
public:
    /// Whether a screen should show it as owned already.
    virtual bool IsRewarded() const = 0;
};

class CoinRewardDefinition final : public AGameRewardDefinition,
                                   public Velmor::Rewards::IRewardIconProvider,
                                   public Velmor::Rewards::IRewardTitleAssigner {
public:
    static void Describe(Engine::TypeBuilder<CoinRewardDefinition>& type);

    int Amount() const { return amount; }
    bool IsRewarded() const override { return true; }
    /// Its own amount, unless it is given a positive one.
    void ProcessReward(int givenAmount) override;
    /// The coin, for the screens that show it.
    const Engine::AssetReferenceOf<Engine::Sprite>& Icon() const override { return icon; }
    void AssignRewardTitle(int givenAmount, Engine::Label& text) const override;

private:
    int amount = 0;
    Engine::AssetReferenceOf<Engine::Sprite> icon;
};

/// Only a picture and a number: whoever shows it grants the item.
class ItemRewardDefinition final : public AGameRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<ItemRewardDefinition>& type);

    int Amount() const { return amount; }
    EItemReward Item() const { return item; }
    Engine::Ref<Engine::Sprite> RewardImage() const { return rewardImage; }
    bool IsRewarded() const override { return false; }
    void ProcessReward(int) override {}

private:
    int amount = 0;
    EItemReward item = EItemReward::None;
    Engine::Ref<Engine::Sprite> rewardImage;
};

/// Unlocks its cosmetic and puts it on, unless the player has it.
class ACosmeticRewardDefinition : public AGameRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<ACosmeticRewardDefinition>& type);

    Velmor::Core::DefinitionRef<CosmeticDefinition> Cosmetic() const { return cosmetic; }
    virtual ERewardType Type() const = 0;
    bool IsRewarded() const override;
    void ProcessReward(int) override;

private:
    Velmor::Core::DefinitionRef<CosmeticDefinition> cosmetic;
};

class SkinRewardDefinition final : public ACosmeticRewardDefinition {
public:
    Velmor::Core::DefinitionRef<SkinDefinition> Skin() const { return Cosmetic().Id(); }
    ERewardType Type() const override { return ERewardType::Skin; }
};

class TrailRewardDefinition final : public ACosmeticRewardDefinition {
public:
    Velmor::Core::DefinitionRef<TrailDefinition> Trail() const { return Cosmetic().Id(); }
    ERewardType Type() const override { return ERewardType::Trail; }
};

/// The same as buying no-ads.
class NoAdsRewardDefinition final : public AGameRewardDefinition {
public:
    bool IsRewarded() const override;
    void ProcessReward(int) override;
};

}
