#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Velmor::Tracking {

/// A text of an event. Each kind is a type of its own, so that a location cannot be passed as a feature.
template <class Kind> struct EventText {
    /// A constant of the vocabulary.
    struct Word {
        std::string_view Text;
    };

    static constexpr Word None{};

    EventText() = default;
    EventText(Word word) : Text(word.Text) {}
    EventText(std::string text) : Text(std::move(text)) {}
    EventText(const char* text) : Text(text) {}

    bool IsValid() const { return !Text.empty(); }
    bool operator==(const EventText&) const = default;

    std::string Text;
};

using EventName = EventText<struct NameKind>;
using EventFeature = EventText<struct FeatureKind>;
using EventAction = EventText<struct ActionKind>;
using EventActionDetail = EventText<struct ActionDetailKind>;
using EventLocation = EventText<struct LocationKind>;
using EventItemId = EventText<struct ItemIdKind>;
using EventTransactionId = EventText<struct TransactionIdKind>;
using EventValueKey = EventText<struct ValueKeyKind>;

}

template <class Kind> struct fmt::formatter<Velmor::Tracking::EventText<Kind>> : formatter<string_view> {
    auto format(const Velmor::Tracking::EventText<Kind>& text, format_context& context) const {
        return formatter<string_view>::format(text.Text, context);
    }
};
