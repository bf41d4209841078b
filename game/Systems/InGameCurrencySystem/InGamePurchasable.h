#pragma once

#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"

namespace Ostrand::Economy {

enum class EPurchasableType { Consumable };
ENGINE_ENUM(EPurchasableType, Consumable);

struct InGameCurrencyCost {
    static void Describe(Engine::TypeBuilder<InGameCurrencyCost>& type);

    Velmor::Core::DefinitionRef<InGameCurrency> currency;
    int amount = 0;
};

/// Something that can be paid for in any one of several currencies.
class InGamePurchasable : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<InGamePurchasable>& type);

    /// The price by currency, in the order of the list. A currency that is listed twice has its later price.
    const Engine::OrderedMap<Velmor::Core::DefinitionId, int>& Costs() const { return _costByCurrency; }

    void OnFieldsChanged() override;

private:
    EPurchasableType type = EPurchasableType::Consumable;
    std::vector<InGameCurrencyCost> costs;
    Engine::OrderedMap<Velmor::Core::DefinitionId, int> _costByCurrency;
};

class InGameConsumable final : public InGamePurchasable {};

}
