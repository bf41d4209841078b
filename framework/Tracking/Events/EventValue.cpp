/*
 * Reads, writes and calculates with keyed numbers. An empty text reads as no value without a log
 * line, which lets a collection hold fewer than four, whereas a malformed one is logged and reads
 * as -1.
 */
#include "framework/Tracking/Events/EventValue.h"

#include "engine/Core/Log.h"
#include "engine/Core/Math/Math.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

EventValue::EventValue(EventValueKey key, float value, std::string_view caller)
    : Key(std::move(key.Text)), Value(value) {
    // Tests Key, because key has been moved from.
    if (Key.empty()) Log::Error("EventValue name cannot be empty! Caller: {}", caller);
}

EventValue EventValue::FromString(std::string_view text) {
    if (text.empty()) return {};
    const std::vector<std::string> parts = Text::Split(text, ':');
    std::optional<float> number = -1;
    // 'coins':25 splits into a key and a number. Braces are trimmed too, so {'coins':25}, a
    // collection of one, also reads. Commas are removed, so 1,250 becomes 1250.
    if (parts.size() == 2)
        number = Text::ParseFloat(Text::Replace(Text::Trim(parts[1], "}"), ",", ""));
    else
        Log::Error("Invalid EventValue.FromString() format length! Expected \"'key':value\" but got: \"{}\".", text);
    if (!number)
        Log::Error("Invalid EventValue.FromString() value format! Expected \"'key':value\" but got: \"{}\".", text);
    return {std::string(Text::Trim(Text::Trim(parts[0], "'{"))), number.value_or(-1)};
}

std::string EventValue::ToString() const {
    return IsValid() ? fmt::format("'{}':{}", Key, Text::FromNumber(Value)) : "";
}

int EventValue::Rounded() const {
    return Math::RoundToInt(Value);
}

bool EventValue::operator==(const EventValue& other) const {
    return Key == other.Key && Math::Approximately(Value, other.Value);
}

EventValue EventValue::With(const EventValue& other, float result) const {
    // Two values without a key pass this test, but making the result then logs the empty key.
    if (Key != other.Key) throw std::domain_error("EventValue names must match for arithmetic operations!");
    return {Key, result};
}

EventValueCollection EventValueCollection::FromString(std::string_view text) {
    // Covers both the empty text and {}.
    if (text.size() <= 2) return {};
    std::vector<std::string> parts = Text::Split(Text::Trim(text, "{}"), ',');
    // Pads with empty texts, which read as no value, and drops anything past the fourth.
    parts.resize(4);
    return {EventValue::FromString(parts[0]), EventValue::FromString(parts[1]), EventValue::FromString(parts[2]),
            EventValue::FromString(parts[3])};
}

std::string EventValueCollection::ToString() const {
    std::vector<std::string> texts;
    for (const EventValue* value : {&Primary, &Secondary, &Tertiary, &Quaternary}) {
        // Stops at the first gap, so a Tertiary without a Secondary is not written.
        if (!value->IsValid()) break;
        texts.push_back(value->ToString());
    }
    return texts.empty() ? "" : "{" + Text::Join(texts, ",") + "}";
}

}
