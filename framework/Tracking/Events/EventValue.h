#pragma once

#include "framework/Tracking/Events/EventText.h"

namespace Velmor::Tracking {

/// A number with a key, written 'coins':25 whatever the locale. Without a key it is no value at all.
struct EventValue {
    EventValue() = default;
    /// An empty key is an error line that names `caller`.
    EventValue(EventValueKey key, float value, std::string_view caller = __builtin_FUNCTION());

    /// A malformed text is logged and gives the number -1.
    static EventValue FromString(std::string_view text);
    std::string ToString() const;
    bool IsValid() const { return !Key.empty(); }
    /// Halves go to the even neighbour.
    int Rounded() const;

    // These throw `std::domain_error` when the keys differ.
    EventValue operator+(const EventValue& other) const { return With(other, Value + other.Value); }
    EventValue operator-(const EventValue& other) const { return With(other, Value - other.Value); }
    EventValue operator*(const EventValue& other) const { return With(other, Value * other.Value); }
    EventValue operator/(const EventValue& other) const { return With(other, Value / other.Value); }
    /// The numbers need only be close.
    bool operator==(const EventValue& other) const;

    std::string Key;
    float Value = 0;

private:
    EventValue With(const EventValue& other, float result) const;
};

/// Up to four values, written {'coins':25,'stars':3}. Each counts only while those before it are valid.
struct EventValueCollection {
    static EventValueCollection FromString(std::string_view text);
    std::string ToString() const;
    bool IsValid() const { return Primary.IsValid(); }

    EventValue Primary;
    EventValue Secondary;
    EventValue Tertiary;
    EventValue Quaternary;
};

}
