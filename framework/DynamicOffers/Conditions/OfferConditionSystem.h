#pragma once

#include "framework/DynamicOffers/Conditions/OfferConditionEvaluator.h"
#include "framework/Systems/API/ISystem.h"

#include <map>

namespace Velmor::DynamicOffers {

class IOfferConditionSystem {
public:
    virtual ~IOfferConditionSystem() = default;
    /// Whether the offer is running; for an id that is no offer's, a flag that stays false.
    virtual const Core::IObservable<bool>& TryGetIsConditionMet(Core::DefinitionId offerId) const = 0;
};

/// Keeps a flag for every offer: false until the store is ready, and for good once a non-consumable is bought.
class OfferConditionSystem final : public Engine::Object, public Systems::ISystem, public IOfferConditionSystem {
public:
    OfferConditionSystem();

    const Core::IObservable<bool>& TryGetIsConditionMet(Core::DefinitionId offerId) const override;
    void Setup() override;
    void Dispose() override;

private:
    struct Watch {
        Core::Observable<bool> isRunning;
        std::unique_ptr<OfferConditionEvaluator> evaluator;

        void Stop();
    };

    void HandleStoreReady(bool isReady);
    void HandleOfferBought(const AOfferDefinition& offer);

    Core::Observable<bool> _defaultDisabled;
    std::map<Core::DefinitionId, Watch> _watches;
    Engine::Ref<const Core::IObservable<bool>> _storeReady;
};

namespace OfferUtility {

/// The invalid reference when none is running.
Offer TryGetFirstRunningOffer(const std::vector<Offer>& offers);

}

}
