/*
 * Feeds remote JSON to an extension through its typed hooks, and logs bad data instead of
 * throwing.
 */
#include "framework/DynamicOffers/IOfferExtension.h"

#include "engine/Core/Log.h"

namespace Velmor::DynamicOffers {

using namespace Engine;

ENGINE_TYPE(IOfferExtension, Object);

void IOfferRemoteExtension::ApplyCustomData(const Json& customData) {
    if (customData.IsNull()) return Log::Error("Failed to deserialize custom data! it is null!");
    try {
        // Conversion finishes before the extension sees the data, so a failed one leaves its old
        // values.
        ConvertAndApply(customData);
    } catch (const DataError& error) {
        Log::Error("Failed to deserialize custom data\n{}\n as type {}\n{}", customData.ToString(),
                   CustomDataType().Name(), error.what());
    }
}

}
