/*
 * Turns a text into a list of characters, each with the colour and sprite in force at its place.
 * ReadMarkup eats the text from the front: the reader first tries to take a whole tag, and failing
 * that one character is added. Colour tags only change a stack that later characters look at,
 * while a sprite tag adds an entry of its own.
 */
#include "engine/Ui/Text/Markup.h"

#include "engine/Core/Text/Text.h"
#include "engine/Ui/Text/SpriteSheet.h"

namespace Engine {

namespace {

/// What follows `start` in the tag, without quotes.
std::optional<std::string> TagValue(std::string_view tag, std::string_view start) {
    if (!tag.starts_with(start)) return std::nullopt;
    return Text::Replace(tag.substr(start.size()), "\"", "");
}

Ref<Sprite> SpriteOfTag(std::string_view tag) {
    const Ref<SpriteSheet> sheet = tag.starts_with("sprite ") ? SpriteSheet::Shared() : nullptr;
    if (!sheet) return {};
    // An unknown name, or an index that is no number and so becomes -1, gives no sprite, and the
    // tag then stays as text.
    if (const auto name = TagValue(tag, "sprite name=")) return sheet->Named(*name);
    return sheet->At(Text::ParseInt(TagValue(tag, "sprite index=").value_or("")).value_or(-1));
}

class MarkupReader {
public:
    void Add(char32_t code, Ref<Sprite> sprite = {}) {
        // The innermost open colour wins; closing it brings back the one around it.
        characters.push_back({code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), sprite});
    }

    /// Takes the tag off the start of `text`, if there is one that it knows.
    bool TakeTag(std::string_view& text) {
        const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        // For `<color=#FF0000>`, `close` is 14 and Apply gets the 13 characters between the
        // brackets. If it refuses, `text` is untouched, so the `<` is read as a plain character.
        if (close == text.npos || !Apply(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

    std::vector<MarkedCharacter> characters;

private:
    bool Apply(std::string_view tag) {
        if (const std::optional<Color> color = Color::Parse(TagValue(tag, "color=").value_or("")))
            _colors.push_back(*color);
        else if (tag == "/color" && !_colors.empty())
            _colors.pop_back();
        else if (const Ref<Sprite> sprite = SpriteOfTag(tag))
            Add(0, sprite);
        else
            return false;
        return true;
    }

    std::vector<Color> _colors;
};

}

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool hasTags) {
    MarkupReader reader;
    while (!text.empty())
        if (!hasTags || !reader.TakeTag(text)) reader.Add(Text::TakeCharacter(text));
    return std::move(reader.characters);
}

}
