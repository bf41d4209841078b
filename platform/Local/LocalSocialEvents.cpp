/*
 * Writes events and purchases to the common analytics file, whether or not Initialize has run or
 * succeeded.
 */
#include "platform/Local/LocalSocialEvents.h"

namespace Platform {

using namespace Engine;

Task<> LocalSocialEvents::Initialize() {
    // A failed trip throws nothing and leaves this false; a silent one never gets as far as
    // setting it.
    _isInitialized = co_await RoundTrip();
}

void LocalSocialEvents::LogEvent(std::string_view name, const Dimensions& parameters) {
    Record(AnalyticsFile, Json::Map({{"event", name}, {"parameters", WriteValue(parameters)}}));
}

void LocalSocialEvents::LogPurchase(float amount, std::string_view currency, const Dimensions& parameters) {
    Record(AnalyticsFile, Json::Map({{"event", "purchase"},
                                     {"amount", amount},
                                     {"currency", currency},
                                     {"parameters", WriteValue(parameters)}}));
}

}
