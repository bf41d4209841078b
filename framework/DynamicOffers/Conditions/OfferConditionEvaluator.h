#pragma once

#include "framework/Core/Conditions/ICondition.h"
#include "framework/DynamicOffers/AOfferDefinition.h"

namespace Velmor::DynamicOffers {

/// An extension that must hold for its offer to run.
class IOfferCondition : public IOfferExtension, public Core::ICondition {
public:
    /// Follows `Initialize`, for a condition that needs to know its offer.
    virtual void InitializeFor(const AOfferDefinition&) {}
};

/// Watches the conditions that an offer has when this is made. An offer that is disabled then never runs.
class OfferConditionEvaluator final : public Engine::Object {
public:
    explicit OfferConditionEvaluator(const AOfferDefinition& offer);

    const Core::IObservable<bool>& IsConditionMet() const { return _isConditionMet; }
    void Dispose();

private:
    void Check();

    Core::Observable<bool> _isConditionMet;
    std::vector<Engine::Ref<IOfferCondition>> _conditions;
};

}
