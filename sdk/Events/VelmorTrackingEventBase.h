/*
 * Collects the key/value dimensions of an analytics event in one map, with a fixed limit on
 * distinct keys. The public setters each pick a key and pass through `SetDimension`, which holds
 * the rules on empty input and on the limit. `T` is the class that derives from this one, so each
 * setter can return the concrete event for chaining.
 */
#pragma once

#include "platform/IAttribution.h"

#include <stdexcept>

namespace Velmor {

namespace VelmorTrackingEventDimensionKeys {

inline constexpr const char* Feature = "jt_category";
inline constexpr const char* Action = "jt_action";
inline constexpr const char* Location = "jt_location";
inline constexpr const char* ActionDetail = "jt_detail";
// The constant names and the strings differ: what is set as a level is stored under `jt_state`,
// and progress under `jt_context`.
inline constexpr const char* Level = "jt_state";
inline constexpr const char* PlayerProgress = "jt_context";
inline constexpr const char* Trigger = "jt_trigger";
inline constexpr const char* ItemID = "jt_item_id";
inline constexpr const char* ItemType = "jt_item_type";
inline constexpr const char* Rewards = "rewards";
inline constexpr const char* Costs = "costs";

}

/// The dimensions of an analytics event `T`. Setters chain, and ignore an empty value.
template <class T> class VelmorTrackingEventBase {
public:
    static constexpr size_t MaxDimensionsCount = 10;

    const Platform::Dimensions& GetDimensions() const { return _dimensions; }

    T& SetFeature(const std::string& value) { return SetDimension(VelmorTrackingEventDimensionKeys::Feature, value); }
    T& SetLocation(const std::string& value) { return SetDimension(VelmorTrackingEventDimensionKeys::Location, value); }
    T& SetLevel(const std::string& value) { return SetDimension(VelmorTrackingEventDimensionKeys::Level, value); }

protected:
    /// Throws `std::logic_error` for one key too many.
    T& SetDimension(const std::string& key, const std::string& value) {
        // An empty value leaves an earlier one in place, so a dimension cannot be cleared this
        // way. The cast is unchecked and relies on `T` deriving from `VelmorTrackingEventBase<T>`.
        if (key.empty() || value.empty()) return static_cast<T&>(*this);
        // The limit is on distinct keys: with ten stored, a new value for one of them still
        // replaces the old, while an eleventh key throws.
        if (_dimensions.size() >= MaxDimensionsCount && !_dimensions.contains(key))
            throw std::logic_error("Maximum number of dimensions reached. Cannot add more dimensions.");
        _dimensions[key] = value;
        return static_cast<T&>(*this);
    }

private:
    Platform::Dimensions _dimensions;
};

}
