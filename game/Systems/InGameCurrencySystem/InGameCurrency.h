#pragma once

#include "framework/Currencies/CurrencyDefinition.h"

namespace Ostrand::Economy {

/// A currency that the wallet can hold.
class InGameCurrency final : public Velmor::Currencies::CurrencyDefinition {};

/// The currencies that code has to know.
struct Currencies {
    static inline const Velmor::Core::DefinitionRef<Velmor::Currencies::CurrencyDefinition> Coins{
        Velmor::Core::DefinitionId(717462808)};
};

}
