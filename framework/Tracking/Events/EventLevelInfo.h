#pragma once

#include <string>
#include <string_view>

namespace Velmor::Tracking {

/// A position in the game of up to three parts, such as level and room: 0012-0003.
struct EventLevelInfo {
    static constexpr char Separator = '-';

    EventLevelInfo() = default;
    /// A number of 0 or less leaves its part empty.
    explicit EventLevelInfo(int primary, int secondary = 0, int tertiary = 0);
    EventLevelInfo(std::string_view primary, std::string_view secondary, std::string_view tertiary);

    static EventLevelInfo FromString(std::string_view text);
    /// Makes the first run of digits four wide: Level7 gives Level0007.
    static std::string PadNumbers(std::string_view text);

    std::string ToString() const;
    bool IsValid() const { return !Primary.empty(); }

    std::string Primary;
    std::string Secondary;
    std::string Tertiary;
};

}
