/*
 * Translates between the names and numbers of an enum's members and reads either form from JSON.
 * The constructor in the header fills `_members` through `AddMember`, pairing the names with the
 * values by position. Lookups go through the members in order, so where two share a number, the
 * first gives the name.
 */
#include "engine/Core/Types/Enum.h"

#include "engine/Core/Text/Text.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

namespace Engine {

std::string EnumInfo::NameOf(int64_t number) const {
    const auto member = std::ranges::find(_members, number, &Member::number);
    return member != _members.end() ? member->name : std::to_string(number);
}

std::optional<int64_t> EnumInfo::NumberOf(std::string_view name) const {
    for (const Member& member : _members)
        if (Text::EqualsIgnoringCase(member.name, name)) return member.number;
    return std::nullopt;
}

int64_t EnumInfo::Read(const Json& from, bool allowUnnamed) const {
    const std::string& text = from.AsString();
    if (const auto number = NumberOf(text)) return *number;
    if (text.find_first_of("-0123456789") == 0) {
        const int64_t number = from.AsInt();
        // An unnamed number must also fit 32 bits; a named one passes below regardless.
        if (allowUnnamed && std::in_range<int32_t>(number)) return number;
        if (std::ranges::count(_members, number, &Member::number) != 0) return number;
    }
    from.Fail(
        fmt::format("'{}' is not one of {}.", text, fmt::join(_members | std::views::transform(&Member::name), ", ")));
}

void EnumInfo::AddMember(std::string_view& names, int64_t number) {
    const std::string_view name = names.substr(0, names.find(','));
    // Removes the comma as well. The last name has none, and the minimum keeps the removal inside
    // the view.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    _members.push_back({std::string(Text::Trim(name)), number});
}

}
