#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Velmor::DynamicOffers {

/// Something attached to an offer, such as a condition, that its users look up by class.
class IOfferExtension : public Engine::Object {};

/// An extension that an offer's remote record can tune.
class IOfferRemoteExtension {
public:
    virtual ~IOfferRemoteExtension() = default;

    /// Data that is null or does not fit is an error line, and changes nothing.
    void ApplyCustomData(const Engine::Json& customData);

private:
    virtual const Engine::Type& CustomDataType() const = 0;
    virtual void ConvertAndApply(const Engine::Json& customData) = 0;
};

template <class CustomData> class IOfferRemoteExtensionOf : public IOfferRemoteExtension {
protected:
    virtual void ApplyRemoteData(const CustomData& data) = 0;

private:
    const Engine::Type& CustomDataType() const final { return Engine::TypeOf<CustomData>(); }
    void ConvertAndApply(const Engine::Json& customData) final {
        CustomData data;
        Engine::ReadValue(data, customData);
        ApplyRemoteData(data);
    }
};

}
