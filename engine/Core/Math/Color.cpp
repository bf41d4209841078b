/*
 * Converts colours between text and four float channels. Names are looked up in a table of hex
 * texts, so that names and hex input end in the same digit parser, which yields nothing for
 * malformed text.
 */
#include "engine/Core/Math/Color.h"

#include "engine/Core/Math/Math.h"
#include "engine/Core/Text/Text.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#00FFFF"},    {"black", "#000000"},   {"blue", "#0000FF"},     {"brown", "#A52A2A"},
    {"clear", "#00000000"}, {"cyan", "#00FFFF"},    {"darkblue", "#00008B"}, {"fuchsia", "#FF00FF"},
    {"gray", "#808080"},    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#ADD8E6"},
    {"lime", "#00FF00"},    {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},
    {"olive", "#808000"},   {"orange", "#FFA500"},  {"purple", "#800080"},   {"red", "#FF0000"},
    {"silver", "#C0C0C0"},  {"teal", "#008080"},    {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
};

std::optional<Color> ParseHexColor(std::string_view digits) {
    // Up to four digits means one per channel, otherwise two. Five digits therefore count as pairs
    // and are refused, being neither six nor eight.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    // Alpha stays 1 when the text has no digits for it.
    Vec4 channels(1);
    for (int i = 0; !digits.empty(); ++i, digits.remove_prefix(width)) {
        unsigned value = 0;
        const char* end = digits.data() + width;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
        // Dividing by 15 makes a short digit equal to its doubled form: 8 / 15 is the same as 0x88
        // / 255.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    for (const auto& [name, hex] : NamedColors)
        if (Text::EqualsIgnoringCase(text, name)) return Parse(hex);
    return std::nullopt;
}

Color Color::Lerp(Color from, Color to, float t) {
    return {Math::Lerp(from.r, to.r, t), Math::Lerp(from.g, to.g, t), Math::Lerp(from.b, to.b, t),
            Math::Lerp(from.a, to.a, t)};
}

std::string Color::ToHex() const {
    // Clamped first, so that each channel fits two digits: 0.5 gives 127.5, which rounds to 128,
    // or "80".
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}
