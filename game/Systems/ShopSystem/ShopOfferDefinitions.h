#pragma once

#include "framework/Core/Observables/Observable.h"
#include "framework/DynamicOffers/OfferDefinitions.h"

namespace Ostrand::Shop {

/// A shop offer paid in coins, whose price a remote value tunes: {"costAmount": 400}.
class InGameShopOfferDefinition final : public Velmor::DynamicOffers::InGameOfferDefinition {
public:
    struct Data : Velmor::RemoteConfig::AConfigData {
        static void Describe(Engine::TypeBuilder<Data>& type);
        /// A price below nothing, or past what a wallet may hold; empty when it is sane.
        std::string OutOfRange() const;

        int costAmount = 0;
    };

    static void Describe(Engine::TypeBuilder<InGameShopOfferDefinition>& type);

    const Velmor::Core::IObservable<std::shared_ptr<const Data>>& RemoteData() const;
    Velmor::Currencies::CurrencyAmount Cost() const override;
    void ApplyFormattedOfferPrice(Velmor::DynamicOffers::IOfferCostDisplay& costDisplay) const override;

    void OverrideData(const Velmor::RemoteConfig::ConfigData& configData) override;
    void SaveRemoteData() const override;
    void OnFieldsChanged() override;

protected:
    const Engine::Type& GetRemoteDataType() const override { return Engine::TypeOf<Data>(); }

private:
    Data defaultData;
    Velmor::Core::Observable<std::shared_ptr<const Data>> _remoteData{std::make_shared<const Data>()};
};

/// A shop offer that a store product pays for.
class IAPShopOfferDefinition final : public Velmor::DynamicOffers::IAPOfferDefinition {};

}
