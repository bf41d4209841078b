/*
 * Converts level positions between numbers, texts and the padded form. Numbers and texts alike end
 * in PadNumbers, so a part is stored the same way whatever it came from: 7, 07 and 0007 all become
 * 0007.
 */
#include "framework/Tracking/Events/EventLevelInfo.h"

#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

namespace {

std::string LevelPart(int number) {
    return number > 0 ? std::to_string(number) : "";
}

}

EventLevelInfo::EventLevelInfo(int primary, int secondary, int tertiary)
    : EventLevelInfo(LevelPart(primary), LevelPart(secondary), LevelPart(tertiary)) {}

EventLevelInfo::EventLevelInfo(std::string_view primary, std::string_view secondary, std::string_view tertiary)
    : Primary(PadNumbers(primary)), Secondary(PadNumbers(secondary)), Tertiary(PadNumbers(tertiary)) {}

EventLevelInfo EventLevelInfo::FromString(std::string_view text) {
    std::vector<std::string> parts = Text::Split(text, Separator);
    if (parts.size() > 3) return {};
    // Missing parts become empty: 12-3 gives 0012, 0003 and an empty Tertiary.
    parts.resize(3);
    return {parts[0], parts[1], parts[2]};
}

std::string EventLevelInfo::PadNumbers(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    // Without digits both bounds fall on the end of the text, no number is parsed and the text
    // comes back unchanged.
    const size_t start = std::min(text.find_first_of(Digits), text.size());
    const size_t end = std::min(text.find_first_not_of(Digits, start), text.size());
    const std::optional<int> number = Text::ParseInt(text.substr(start, end - start));
    return number ? fmt::format("{}{:04}{}", text.substr(0, start), *number, text.substr(end)) : std::string(text);
}

std::string EventLevelInfo::ToString() const {
    // An empty Secondary leaves out the Tertiary as well.
    if (Secondary.empty()) return Primary;
    return Primary + Separator + Secondary + (Tertiary.empty() ? "" : Separator + Tertiary);
}

}
