#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Velmor::Tracking {

/// The number of an analytics event. It prints behind the game's id: QM00042.
struct EventId {
    static const EventId None;

    constexpr EventId(int number = 0) : id(number) {}
    constexpr explicit EventId(std::string_view text) : id(ConvertToInt(text)) {}

    /// `idFormat` is a prefix followed by "{0:00000}". It holds until shutdown.
    static void InitializeType(std::string idFormat);

    /// The number made of the text's digits alone; 0 when there are none, or too many.
    static constexpr int ConvertToInt(std::string_view text) {
        int64_t number = 0;
        for (char c : text) {
            if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
            if (number > std::numeric_limits<int>::max()) return 0;
        }
        return static_cast<int>(number);
    }

    std::string FullId() const;
    std::string Format(std::string_view idFormat) const;
    bool operator==(const EventId&) const = default;

    int id;
};

inline constexpr EventId EventId::None;

}
