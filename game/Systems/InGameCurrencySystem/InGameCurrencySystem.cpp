/*
 * Holds the wallet as one observable amount per currency and mirrors each change into the save
 * data. Load fills it from the save, and level pickups and purchases then change it. All of these
 * go through AddCurrency, which keeps the amount in range and passes the new total to
 * HandleCurrencyAmountUpdated. Purchases check CanAfford first.
 */
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"

#include "framework/Collectibles/CollectibleEvents.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"

namespace Ostrand::Economy {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Collectibles::CollectibleAmount;
using Velmor::Collectibles::CollectibleEvents;

ENGINE_TYPE(InGameCurrency, Velmor::Currencies::CurrencyDefinition);
ENGINE_TYPE(InGameCurrencyConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(InGameCurrencySystemCreator, InGameCurrencySystem, InGameCurrencyConfig);

void InGameCurrencyConfig::Describe(TypeBuilder<InGameCurrencyConfig>& type) {
    type.Field("currencies", &InGameCurrencyConfig::currencies);
}

InGameCurrencySystem::InGameCurrencySystem(const InGameCurrencyConfig& config) : _config(config) {
    Log::Info("[SystemCreator] in game currency system 0");
    SaveGameSystem::WhenLoaded(this, &InGameCurrencySystem::Load);
    CollectibleEvents::OnCollectibleCollectedInLevel.Subscribe(this, [this](const CollectibleAmount& collected, int) {
        // A coin pickup credits its coins itself.
        if (collected.Collectible != Currencies::Coins.Id()) AddCurrency(collected.Collectible, collected.Amount);
    });
    Log::Info("[SystemCreator] in game currency system 1");
}

void InGameCurrencySystem::Dispose() {
    // Both subscriptions refer to this object, so they must end before it does.
    SaveGameSystem::OnLoaded.Unsubscribe(this);
    CollectibleEvents::OnCollectibleCollectedInLevel.Unsubscribe(this);
}

void InGameCurrencySystem::AddCurrency(CurrencyId currency, int amount, bool isSaved, NotFromScreen) {
    // The lookup creates an entry for a currency that the wallet has not held before.
    Velmor::Core::Observable<int>& total = _amounts[currency];
    // Summed in 64 bits, because 2,000,000,000 plus 1,000,000,000 does not fit in an int. A wallet
    // of 5 with -8 added gives -3, which is logged and becomes 0.
    const int64_t sum = int64_t{total.Value()} + amount;
    if (sum < 0)
        Log::Error("Adding {} to {} would take the wallet below zero; it stops at zero.", amount, total.Value());
    total.Set(Math::Saturate(std::max<int64_t>(sum, 0)));
    HandleCurrencyAmountUpdated(currency, total.Value(), isSaved);
}

bool InGameCurrencySystem::CanAfford(CurrencyId currency, int cost) const {
    const auto entry = _amounts.find(currency);
    // Refuses negative costs, which would otherwise turn a purchase into a gain, and currencies
    // without an entry in the wallet.
    return cost >= 0 && entry != _amounts.end() && entry->second.Value() >= cost;
}

bool InGameCurrencySystem::CanAfford(const InGamePurchasable& purchasable, CurrencyId currency) const {
    const int* cost = purchasable.Costs().Find(currency);
    // A null cost means that the item has no price in this currency, so it cannot be bought with
    // it.
    return cost && CanAfford(currency, *cost);
}

Velmor::Core::DefinitionRef<InGameCurrency>
InGameCurrencySystem::FindAffordableCurrency(const InGamePurchasable& purchasable) const {
    // The costs are alternatives: the first one in their order that the wallet covers wins, and an
    // empty reference means none does.
    for (const auto& [currency, cost] : purchasable.Costs())
        if (CanAfford(currency, cost)) return currency;
    return {};
}

bool InGameCurrencySystem::TryPurchase(CurrencyId currency, int cost, NotFromScreen) {
    if (!CanAfford(currency, cost)) return false;
    // CanAfford has ruled out a negative cost and a short balance, so the negation cannot overflow
    // and the total cannot fall below zero.
    AddCurrency(currency, -cost);
    return true;
}

bool InGameCurrencySystem::TryPurchase(const InGamePurchasable& purchasable, CurrencyId currency, NotFromScreen) {
    const int* cost = purchasable.Costs().Find(currency);
    return cost && TryPurchase(currency, *cost);
}

void InGameCurrencySystem::Load() {
    for (const CurrencyId currency : GetCurrencies()) {
        const int saved = Core::SaveUtility::GetCurrencyAmount(SaveGameSystem::Data(), currency);
        // Passing false leaves the saving to the single Save after the loop, instead of one for
        // each currency.
        if (saved > 0) AddCurrency(currency, saved, false);
    }
    SaveGameSystem::Save();
}

void InGameCurrencySystem::HandleCurrencyAmountUpdated(CurrencyId currency, int amount, bool isSaved) {
    // The save data is updated even when `isSaved` is false; only the call to Save is left out.
    Core::SaveUtility::SetCurrencyAmount(SaveGameSystem::Data(), currency, amount);
    // Goes out on every change of coins that passes through here, spending and loading included.
    if (currency == Currencies::Coins.Id()) Velmor::Core::SignalBus<Core::EarnCoinsSignal>::Dispatch({});
    if (isSaved) SaveGameSystem::Save();
}

}
