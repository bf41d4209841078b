#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Core/Signals/API/ISignal.h"
#include "framework/Rewards/ARewardDefinition.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Subscriptions {

/// A benefit of the club has been switched on or off.
struct GameBenefitChangedSignal : Velmor::Core::ISignal {
    std::string BenefitId;
    bool IsActive = false;
};

/// What the club gives. Applying and removing one announces it; nothing removes one when the club lapses, so what was
/// given stays. A benefit that is a state rather than a gift holds while the club runs, and follows it.
class AGameBenefitDefinition : public Velmor::Core::ADefinition {
public:
    virtual std::string_view BenefitID() const = 0;
    virtual bool IsActive() const = 0;
    virtual void ApplyBenefit() const;
    virtual void RemoveBenefit() const;
    /// The club has started running or stopped, or runs as the game starts.
    virtual void FollowClub(bool /*isRunning*/) const {}

protected:
    /// Whether the club runs now; false without a club in the scene.
    static bool IsClubSubscribed();
};

/// The club's daily rewards, claimed from the daily-claim widget.
class GameBenefitDailyRewards final : public AGameBenefitDefinition {
public:
    static void Describe(Engine::TypeBuilder<GameBenefitDailyRewards>& type);

    std::string_view BenefitID() const override { return "daily_rewards"; }
    bool IsActive() const override { return IsClubSubscribed(); }

private:
    std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>> DailyRewards;
};

/// The adopted cat walks behind the player's while the club runs and the player wants it to.
class GameBenefitFollowKitty final : public AGameBenefitDefinition {
public:
    static constexpr std::string_view ToggledKey = "follow_kitty_toggled";

    std::string_view BenefitID() const override { return "follow_kitty"; }
    bool IsActive() const override;
    void ApplyBenefit() const override;
    void RemoveBenefit() const override;
    /// Stores the player's wish and announces it.
    void SetToggled(bool toggled) const;
};

/// A reward given once with each purchase of the club.
class GameBenefitZuzSkin final : public AGameBenefitDefinition {
public:
    static void Describe(Engine::TypeBuilder<GameBenefitZuzSkin>& type);

    std::string_view BenefitID() const override { return "zuz_skin"; }
    bool IsActive() const override { return IsClubSubscribed(); }
    void ApplyBenefit() const override;

private:
    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> zuzSkinReward;
};

/// A skin that is unlocked and worn at once, and kept.
class GameBenefitInGameSkin final : public AGameBenefitDefinition {
public:
    static void Describe(Engine::TypeBuilder<GameBenefitInGameSkin>& type);

    std::string_view BenefitID() const override { return "in_game_skin"; }
    bool IsActive() const override { return IsClubSubscribed(); }
    void ApplyBenefit() const override;

private:
    Velmor::Core::DefinitionRef<Core::CosmeticDefinition> skin;
};

/// A trail that is unlocked and worn at once, and kept.
class GameBenefitInGameTrail final : public AGameBenefitDefinition {
public:
    static void Describe(Engine::TypeBuilder<GameBenefitInGameTrail>& type);

    std::string_view BenefitID() const override { return "in_game_trail"; }
    bool IsActive() const override { return IsClubSubscribed(); }
    void ApplyBenefit() const override;

private:
    Velmor::Core::DefinitionRef<Core::CosmeticDefinition> trail;
};

/// No banners and no adverts between levels while the club runs, which is what its members pay for each week.
class GameBenefitNoAds final : public AGameBenefitDefinition {
public:
    std::string_view BenefitID() const override { return "no_ads"; }
    bool IsActive() const override { return IsClubSubscribed(); }
    void ApplyBenefit() const override;
    void FollowClub(bool isRunning) const override;
};

}
