/*
 * Writes a value by walking its tree recursively and appending to a single string. Lists and maps
 * share one routine, in which the element type selects the Write overload: a bare value, or a name
 * followed by its value. Scalars other than strings go out as the text they hold.
 */
#include "engine/Core/Text/Json.h"

#include "engine/Core/Text/Text.h"

namespace Engine {

namespace {

class JsonWriter {
public:
    JsonWriter(std::string& text, EJsonLayout layout) : _text(text), _isIndented(layout == EJsonLayout::Indented) {}

    void Write(const Json& value) {
        switch (value.Kind()) {
        case EJsonKind::Null: _text += "null"; break;
        case EJsonKind::Bool:
        case EJsonKind::Number: _text += value.AsString(); break;
        case EJsonKind::String: WriteQuoted(value.AsString()); break;
        case EJsonKind::List: WriteBetween('[', value.Items(), ']'); break;
        case EJsonKind::Map: WriteBetween('{', value.Members(), '}'); break;
        }
    }

private:
    void Write(const Json::Member& member) {
        WriteQuoted(member.name);
        _text += _isIndented ? ": " : ":";
        Write(member.value);
    }

    // Indented, [1,2] becomes "[", "  1,", "  2" and "]" on four lines, while an empty list stays
    // "[]". The depth drops before the last break so that the closing bracket lines up with the
    // line that opened it.
    template <class Element> void WriteBetween(char open, const std::vector<Element>& elements, char close) {
        _text += open;
        ++_depth;
        for (const Element& element : elements) {
            if (&element != &elements.front()) _text += ',';
            BreakLine();
            Write(element);
        }
        --_depth;
        if (!elements.empty()) BreakLine();
        _text += close;
    }

    // Decoding by character turns malformed bytes into the replacement character, so the output is
    // valid UTF-8 even if the text was not.
    void WriteQuoted(std::string_view text) {
        _text += '"';
        while (!text.empty()) WriteEscaped(Text::TakeCharacter(text));
        _text += '"';
    }

    void WriteEscaped(char32_t character) {
        constexpr std::u32string_view Special = U"\"\\\b\f\n\r\t";
        constexpr std::string_view Letters = "\"\\bfnrt";

        if (const size_t index = Special.find(character); index != Special.npos)
            _text += {'\\', Letters[index]};
        else if (character < U' ')
            _text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else
            Text::Append(_text, character);
    }

    void BreakLine() {
        if (_isIndented) _text.append("\n").append(2 * _depth, ' ');
    }

    std::string& _text;
    bool _isIndented;
    size_t _depth = 0;
};

}

std::string Json::ToString(EJsonLayout layout) const {
    std::string text;
    JsonWriter(text, layout).Write(*this);
    return text;
}

}
