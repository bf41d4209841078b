#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Time/DateTime.h"
#include "engine/Core/Types/OrderedMap.h"

namespace Platform {

/// Where the player came from. Any text may be empty.
struct Attribution {
    std::string userId;
    std::string partner;
    std::string channel;
    std::string campaign;
    std::string sourceBundleId;
    Engine::DateTime createdAt;
};

using Dimensions = Engine::OrderedMap<std::string, std::string>;

struct AttributionEvent {
    std::string name;                     ///< Of a progression event, its action.
    std::vector<std::string> progression; ///< Three texts for a progression event, none for any other.
    std::optional<double> value;
    bool isDuration = false; ///< Whether the value is in milliseconds rather than a count.
    Dimensions dimensions;   ///< Filled through `IAttribution::AddDimension`.
};

/// Tells where the player came from, assigns the test group and takes analytics events. It also answers unstarted.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(std::string_view token) = 0;
    virtual Engine::Task<std::string> FetchUserId() = 0;
    virtual Engine::Task<std::optional<int>> FetchTestGroup() = 0;
    virtual Engine::Task<Attribution> FetchAttribution() = 0;
    /// Lets the mediation service report its impressions under this service's user id.
    virtual void LinkMediation() = 0;

    /// False when the service rejects it.
    virtual bool AddDimension(AttributionEvent& event, const std::string& key, const std::string& value) = 0;
    virtual void Publish(const AttributionEvent& event) = 0;
};

}
