/*
 * Turns a bought reward into its effect by handing it to the system in charge: the wallet, the
 * cosmetics or the adverts. Each reward type names its data fields in `Describe`, grants itself in
 * `ProcessReward` and writes its caption in `AssignRewardTitle`. Only the currency reward uses the
 * amount; the other two are had or not had.
 */
#include "game/Systems/ShopSystem/Rewards/ShopRewardDefinitions.h"

#include "engine/Core/Log.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Shop {

using namespace Engine;
using Velmor::Rewards::AVisualRewardDefinition;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(InGameCurrencyRewardDefinition, AVisualRewardDefinition);
ENGINE_TYPE(CosmeticShopRewardDefinition, AVisualRewardDefinition);
ENGINE_TYPE(NoAdsShopRewardDefinition, AVisualRewardDefinition);

void InGameCurrencyRewardDefinition::Describe(TypeBuilder<InGameCurrencyRewardDefinition>& type) {
    // The quoted name is separate from the member's name, so renaming the member alone leaves the
    // data's name for it unchanged.
    type.Field("currency", &InGameCurrencyRewardDefinition::currency);
}

void InGameCurrencyRewardDefinition::ProcessReward(int amount) {
    SystemProvider::Get<Economy::InGameCurrencySystem>()->AddCurrency(currency, amount, true);
}

void InGameCurrencyRewardDefinition::AssignRewardTitle(int amount, Label& text) const {
    // An amount of 250 reads "×250". It is set as plain text, because there is nothing in it to
    // translate, while the other rewards set a key.
    text.SetText(fmt::format("{}{}", TitlePrefix, amount));
}

void CosmeticShopRewardDefinition::Describe(TypeBuilder<CosmeticShopRewardDefinition>& type) {
    type.Field("title", &CosmeticShopRewardDefinition::title)
        .Field("cosmetic", &CosmeticShopRewardDefinition::cosmetic);
}

// The cosmetics catalogue is what unlocks; the reward never puts the cosmetic on.
void CosmeticShopRewardDefinition::ProcessReward(int) {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    // A missing system is logged and not thrown, so a caller that grants several rewards in a row
    // goes on with the next.
    if (!cosmetics) return Log::Error("No cosmetics system can unlock {}", cosmetic.GetName());
    cosmetics->UnlockCosmetic(cosmetic.Resolve(), false);
}

void CosmeticShopRewardDefinition::AssignRewardTitle(int, Label& text) const {
    // The title alone is shown; the amount has no place in it.
    text.SetKey(title);
}

void NoAdsShopRewardDefinition::Describe(TypeBuilder<NoAdsShopRewardDefinition>& type) {
    type.Field("title", &NoAdsShopRewardDefinition::title);
}

// Adverts that are gone already, by another purchase or a reward, are not taken away again.
void NoAdsShopRewardDefinition::ProcessReward(int) {
    // The flag is read from the save record, which throws until it is loaded, so no such reward
    // may be granted before that.
    if (!Core::SaveGameSystem::Data().NoAdsUnlocked) SystemProvider::Get<NoAds::NoAdsSystem>()->NoAdsPurchaseComplete();
}

void NoAdsShopRewardDefinition::AssignRewardTitle(int, Label& text) const {
    text.SetKey(title);
}

}
