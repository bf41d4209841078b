#pragma once

#include "engine/Core/Text/Json.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Names the members of an enum, right after it (for a nested one, after its class), in its own namespace:
/// `ENGINE_ENUM(EEase, Linear, InQuad, OutQuad);`. It can then be a field, and `fmt` prints it by name.
#define ENGINE_ENUM(Enum, ...)                                                                                         \
    [[maybe_unused]] inline const ::Engine::EnumInfo& DescribeEnum(Enum) {                                             \
        using enum Enum;                                                                                               \
        static const ::Engine::EnumInfo info(#__VA_ARGS__, {__VA_ARGS__});                                             \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>)

namespace Engine {

/// The names and numbers of an enum's members.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int64_t number;
    };

    template <class E> EnumInfo(std::string_view names, std::initializer_list<E> values) {
        for (E value : values) AddMember(names, static_cast<int64_t>(value));
    }

    const std::vector<Member>& Members() const { return _members; }
    /// The member's name, or the number's digits when no member has it.
    std::string NameOf(int64_t number) const;
    /// Takes the name in any case.
    std::optional<int64_t> NumberOf(std::string_view name) const;
    /// Takes a name or a number; a number that no member has only if `allowUnnamed`.
    int64_t Read(const Json& from, bool allowUnnamed) const;

private:
    void AddMember(std::string_view& names, int64_t number);

    std::vector<Member> _members;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <DescribedEnum E> std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int64_t>(value));
}

template <DescribedEnum E> std::optional<E> ParseEnum(std::string_view name) {
    const auto number = DescribeEnum(E{}).NumberOf(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <DescribedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.number));
    return values;
}

}

template <Engine::DescribedEnum E> struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", Engine::EnumName(value));
    }
};
