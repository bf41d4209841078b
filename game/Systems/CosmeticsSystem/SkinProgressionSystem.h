#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::Core {

struct MysteryBoxConfigData {
    static constexpr int DefaultBoxOpenInterval = 4;
    static constexpr bool DefaultLoadingBarEnabled = true;

    static void Describe(Engine::TypeBuilder<MysteryBoxConfigData>& type);
    std::string OutOfRange() const { return RemoteUtility::Outside("BoxOpenInterval", BoxOpenInterval, 1, 1000); }

    int BoxOpenInterval = DefaultBoxOpenInterval; ///< The wins that fill the bar.
    bool IsProgressBarEnabled = DefaultLoadingBarEnabled;
};

struct AllTGsMysteryBoxConfigData : AllTGsOf<MysteryBoxConfigData> {};

class MysteryBoxRemoteConfigParameter final
    : public RemoteParameter<MysteryBoxRemoteConfigParameter, AllTGsMysteryBoxConfigData> {
public:
    /// The defaults, with an error line, in place of an interval that is not positive.
    static MysteryBoxConfigData MysteryBoxConfig();

private:
    RemoteRules Rules() const override { return {.logName = "MysteryBoxConfigParameter"}; }
};

/// The bar that wins fill, and the skin that it leads to. Skins are numbered among the eligible ones.
class SkinProgressionSystem final : public Velmor::Core::SingletonBehaviour<SkinProgressionSystem> {
public:
    /// From 0 to 1.
    float UnlockProgress() const;
    /// What the box holds. It moves on when the bar fills, not when it is claimed.
    SkinRef NextUnlock() const;
    /// The first locked skin after that one, round the list; -1 when there is no other.
    int GetNextUnlockIndex() const;
    /// Empty, with an error line, when there is none.
    SkinRef TryGetNextSkinToUnlock() const;
    /// Moves the box on to the next locked skin, round the list, and saves; that skin, or empty when none is left.
    SkinRef SelectNextUnlock();

    /// After a won level.
    void AddProgress();
    void TryUnlockWithRv();
    /// Without selecting it.
    void UnlockNext();
    /// Pays for the mystery box and unlocks the next skin, in one save. False when the coins or the skin are lacking.
    bool TryPurchaseNext();
    /// The player let the box go: the next full bar offers the same skin again.
    void RefuseNext();

private:
    void OnCreate() override;

    Engine::Ref<CosmeticsSystem> _cosmetics;
};

}
