#pragma once

#include "engine/Core/Storage/NotFromScreen.h"
#include "framework/Core/Observables/Observable.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/InGameCurrencySystem/InGamePurchasable.h"

namespace Ostrand::Economy {

class InGameCurrencyConfig final : public Velmor::Systems::ASystemConfig {
public:
    static void Describe(Engine::TypeBuilder<InGameCurrencyConfig>& type);

    const std::vector<Engine::Ref<InGameCurrency>>& Currencies() const { return currencies; }

private:
    std::vector<Engine::Ref<InGameCurrency>> currencies;
};

/// Something with one price, such as an offer that is paid for in the game.
template <class T>
concept Priced = requires(const T& item) {
    { item.Cost() } -> std::convertible_to<Velmor::Currencies::CurrencyAmount>;
};

/// The wallet: what the player has of each currency, mirrored in the save file. A currency that was never credited or
/// observed pays for nothing, not even a price of 0, and no negative price is ever paid. Only a system credits or
/// spends: a screen reads the amounts and asks the feature's system.
class InGameCurrencySystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    using CurrencyId = Velmor::Core::DefinitionId;
    using CurrencyAmount = Velmor::Currencies::CurrencyAmount;

    explicit InGameCurrencySystem(const InGameCurrencyConfig& config);

    const std::vector<Engine::Ref<InGameCurrency>>& GetCurrencies() const { return _config->Currencies(); }
    const Velmor::Core::IObservable<int>& GetCurrencyObservable(CurrencyId currency) { return _amounts[currency]; }
    /// The amount may be negative, but the total stops at zero: no reward takes coins away that are not there.
    void AddCurrency(CurrencyId currency, int amount, bool isSaved = true, Engine::NotFromScreen = {});

    bool CanAfford(CurrencyId currency, int cost) const;
    bool CanAfford(const CurrencyAmount& cost) const { return CanAfford(cost.definition, cost.amount); }
    bool CanAfford(const Priced auto& offer) const { return CanAfford(offer.Cost()); }
    bool CanAfford(const InGamePurchasable& purchasable, CurrencyId currency) const;
    /// The first of its currencies that can pay for it; else the invalid reference.
    Velmor::Core::DefinitionRef<InGameCurrency> FindAffordableCurrency(const InGamePurchasable& purchasable) const;

    // Each pays and saves if the price can be afforded, and answers whether it did.
    bool TryPurchase(CurrencyId currency, int cost, Engine::NotFromScreen = {});
    bool TryPurchase(const CurrencyAmount& cost, Engine::NotFromScreen = {}) {
        return TryPurchase(cost.definition, cost.amount);
    }
    bool TryPurchase(const Priced auto& offer, Engine::NotFromScreen = {}) { return TryPurchase(offer.Cost()); }
    bool TryPurchase(const InGamePurchasable& purchasable, CurrencyId currency, Engine::NotFromScreen = {});

    void Dispose() override;

private:
    void Load();
    void HandleCurrencyAmountUpdated(CurrencyId currency, int amount, bool isSaved);

    Engine::Ref<const InGameCurrencyConfig> _config;
    std::map<int, Velmor::Core::Observable<int>> _amounts;
};

}
