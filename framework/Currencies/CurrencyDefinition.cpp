/*
 * Registers the currency type with the engine and names the fields that describe a currency's icon
 * and the two parts of a price.
 */
#include "framework/Currencies/CurrencyDefinition.h"

namespace Velmor::Currencies {

using namespace Engine;

ENGINE_TYPE(CurrencyDefinition, Core::ADefinition);

void CurrencyDefinition::Describe(TypeBuilder<CurrencyDefinition>& type) {
    type.Field("icon", &CurrencyDefinition::icon);
}

void CurrencyAmount::Describe(TypeBuilder<CurrencyAmount>& type) {
    type.Field("definition", &CurrencyAmount::definition).Field("amount", &CurrencyAmount::amount);
}

}
