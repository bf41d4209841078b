/*
 * Names the fields of purchasables for content, and turns their cost list into the lookup by
 * currency that `Costs` returns.
 */
#include "game/Systems/InGameCurrencySystem/InGamePurchasable.h"

namespace Ostrand::Economy {

using namespace Engine;

ENGINE_TYPE(InGamePurchasable, Asset);
ENGINE_TYPE(InGameConsumable, InGamePurchasable);

void InGameCurrencyCost::Describe(TypeBuilder<InGameCurrencyCost>& type) {
    type.Field("currency", &InGameCurrencyCost::currency).Field("amount", &InGameCurrencyCost::amount);
}

void InGamePurchasable::Describe(TypeBuilder<InGamePurchasable>& type) {
    // In content, "type" names the class.
    type.Field("purchasableType", &InGamePurchasable::type).Field("costs", &InGamePurchasable::costs);
}

void InGamePurchasable::OnFieldsChanged() {
    // Cleared first, or a currency taken off the list would keep its old price. A list of A 100, B
    // 5, A 80 gives A 80 and B 5.
    _costByCurrency.clear();
    for (const InGameCurrencyCost& cost : costs) _costByCurrency[cost.currency.Id()] = cost.amount;
}

}
