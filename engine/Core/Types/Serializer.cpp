/*
 * Converts the built-in field values, such as numbers, strings, vectors, rotations and colours, to
 * and from JSON. `ReadBuiltIn` and `WriteBuiltIn` pick a branch at compile time, and what `Json`
 * does not convert by itself goes on to a `ReadPlain` overload or to `WriteChannels`. Their bodies
 * stand here and not in the header, so they exist for other files only through the instantiations
 * at the end.
 */
#include "engine/Core/Types/Serializer.h"

#include "engine/Core/Text/Text.h"

#include <limits>

namespace Engine {

namespace {

/// Reads a list of `least` to `N` numbers, or a map of any of them by the letters in `names`.
template <int N> void ReadChannels(glm::vec<N, float>& value, const Json& from, std::string_view names, size_t least) {
    // Letters that are not in the map keep their value: {y: 5} read over (1, 2, 3) gives (1, 5,
    // 3). Only the first `N` letters count, so a `Vec3` rejects w.
    if (from.IsMap()) {
        for (const auto& [name, number] : from.Members()) {
            size_t index = 0;
            while (index < N && !Text::EqualsIgnoringCase(name, names.substr(index, 1))) ++index;
            if (index == N) number.Fail(fmt::format("'{}' is not one of the letters '{}'.", name, names.substr(0, N)));
            value[static_cast<int>(index)] = number.AsFloat();
        }
        return;
    }
    const std::vector<Json>& items = from.Items();
    // Between `least` and `N` items, the channels at the end keep what the caller put there.
    if (items.size() < least || items.size() > N)
        from.Fail(fmt::format("Expected {} numbers, but found {}.", N, items.size()));
    for (size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].AsFloat();
}

template <int N> void ReadPlain(glm::vec<N, float>& value, const Json& from) {
    // One number fills every channel, so 2 becomes (2, 2, 2). A list must have exactly `N` items.
    if (from.IsNumber())
        value = glm::vec<N, float>(from.AsFloat());
    else
        ReadChannels(value, from, "xyzw", N);
}

void ReadPlain(Quat& value, const Json& from) {
    Vec3 degrees{0};
    // A single number turns about y alone: 90 means (0, 90, 0). The angles start at zero, so a map
    // that gives only x sets the other two to 0 and does not keep the current rotation.
    if (from.IsNumber())
        degrees.y = from.AsFloat();
    else
        ReadPlain(degrees, from);
    value = Math::FromEuler(degrees);
}

void ReadPlain(Color& value, const Json& from) {
    // An unquoted # starts a comment in YAML, which leaves the value null.
    if (from.IsNull()) from.Fail("Expected a colour. In YAML, put \"#RRGGBB\" in quotes.");
    if (from.IsString()) {
        const auto color = Color::Parse(from.AsString());
        if (!color)
            from.Fail(fmt::format("'{}' is not a colour: write \"#RRGGBB\" or \"#RRGGBBAA\".", from.AsString()));
        value = *color;
        return;
    }
    // Channels start at 1 and not at the current colour: [1, 0, 0] is opaque red, and {r: 0} gives
    // (0, 1, 1, 1).
    Vec4 channels{1};
    ReadChannels(channels, from, "rgba", 3);
    value = {channels.r, channels.g, channels.b, channels.a};
}

template <std::integral T> void ReadPlain(T& value, const Json& from) {
    using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
    const auto number = std::is_signed_v<T> ? static_cast<Wide>(from.AsInt()) : static_cast<Wide>(from.AsUnsigned());
    // Checked in the wide type before narrowing, since a cast would turn 300 into 44 for a
    // `uint8_t`. The wide type also makes the message print bytes as numbers, not characters.
    if (!std::in_range<T>(number))
        from.Fail(fmt::format("{} is not between {} and {}.", number, Wide{std::numeric_limits<T>::min()},
                              Wide{std::numeric_limits<T>::max()}));
    value = static_cast<T>(number);
}

template <int N> Json WriteChannels(glm::vec<N, float> value) {
    Json list = Json::List();
    for (int i = 0; i < N; ++i) list.Items().emplace_back(value[i]);
    return list;
}

}

template <class T> void Detail::ReadBuiltIn(T& value, const Json& from) {
    // `bool` is an integral type too, so it must be caught before `ReadPlain`, which would take it
    // as a number.
    if constexpr (std::same_as<T, bool>)
        value = from.AsBool();
    else if constexpr (std::same_as<T, float>)
        value = from.AsFloat();
    else if constexpr (std::same_as<T, double>)
        value = from.AsDouble();
    else if constexpr (std::same_as<T, std::string>)
        value = from.IsNull() ? "" : from.AsString();
    else if constexpr (std::same_as<T, Json>)
        value = from;
    else
        ReadPlain(value, from);
}

template <class T> Json Detail::WriteBuiltIn(const T& value) {
    // Colours and rotations come first because each has its own written form. Rotations are
    // written as the three Euler angles that `ReadPlain` turns back, and only vectors are left for
    // the last branch.
    if constexpr (std::same_as<T, Color>)
        return value.ToHex();
    else if constexpr (std::same_as<T, Quat>)
        return WriteChannels(Math::ToEuler(value));
    else if constexpr (std::constructible_from<Json, T>)
        return value;
    else
        return WriteChannels(value);
}

// A type added to `BuiltInValue` needs a line below as well. Without one, code that uses it
// compiles but does not link.
#define INSTANTIATE_BUILT_IN(T)                                                                                        \
    template void Detail::ReadBuiltIn(T&, const Json&);                                                                \
    template Json Detail::WriteBuiltIn(const T&)

INSTANTIATE_BUILT_IN(bool);
INSTANTIATE_BUILT_IN(uint8_t);
INSTANTIATE_BUILT_IN(uint16_t);
INSTANTIATE_BUILT_IN(int32_t);
INSTANTIATE_BUILT_IN(uint32_t);
INSTANTIATE_BUILT_IN(int64_t);
INSTANTIATE_BUILT_IN(uint64_t);
INSTANTIATE_BUILT_IN(float);
INSTANTIATE_BUILT_IN(double);
INSTANTIATE_BUILT_IN(std::string);
INSTANTIATE_BUILT_IN(Json);
INSTANTIATE_BUILT_IN(Vec2);
INSTANTIATE_BUILT_IN(Vec3);
INSTANTIATE_BUILT_IN(Vec4);
INSTANTIATE_BUILT_IN(Quat);
INSTANTIATE_BUILT_IN(Color);

#undef INSTANTIATE_BUILT_IN

}
