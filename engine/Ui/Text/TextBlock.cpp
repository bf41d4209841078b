/*
 * Shapes marked characters into pieces, then groups the pieces into lines. The constructor makes
 * the pieces once; Wrap only rebuilds the lines, so it can be called again with another width.
 * Glyphs keep the index of their character in the whole text, which `_length` counts as the runs
 * are added.
 */
#include "engine/Ui/Text/TextBlock.h"

namespace Engine {

namespace {

constexpr float SpriteSideBearing = 0.08f;

const Font* FontOf(const MarkedCharacter& mark) {
    return mark.sprite ? nullptr : &Font::For(mark.code);
}

}

TextBlock::TextBlock(const std::vector<MarkedCharacter>& characters) {
    // AddRun and AddSprite raise `_length` by the characters they took, and that is what moves
    // this loop on.
    for (auto next = characters.begin(); next != characters.end(); next = characters.begin() + _length) {
        const Font* font = FontOf(*next);
        const auto changesFont = [&](const MarkedCharacter& mark) { return FontOf(mark) != font; };
        if (font)
            AddRun({next, std::find_if(next, characters.end(), changesFont)}, *font);
        else
            AddSprite(*next);
    }
    Wrap(std::numeric_limits<float>::infinity());
}

void TextBlock::Wrap(float maxWidth) {
    _lines.clear();
    _splitsAWord = false;
    // EndOfLine returns more than `first` even if a single piece is too wide, so the loop ends.
    for (size_t first = 0; first < _pieces.size(); first = _lines.back().end)
        AddLine(first, EndOfLine(first, maxWidth));
    // An empty text, or one that ends in a line feed, gets a last line without pieces.
    if (_pieces.empty() || _pieces.back().mark.code == '\n') AddLine(_pieces.size(), _pieces.size());
}

void TextBlock::AddSprite(const MarkedCharacter& mark) {
    // A sprite of 64 by 32 is 1.25 * 64 / 32 = 2.5 ems wide, and advances by 2.66 with its
    // bearings.
    const float width = SpriteHeight * mark.sprite->Size().x / mark.sprite->Size().y;
    _pieces.push_back({mark, nullptr, {.character = _length++, .advance = width + 2 * SpriteSideBearing}});
}

void TextBlock::AddRun(std::span<const MarkedCharacter> run, const Font& font) {
    std::u32string codes;
    // Control characters are shaped as spaces, while the mark keeps the real code for the line
    // breaks.
    for (const MarkedCharacter& mark : run) codes += std::max(mark.code, U' ');
    for (Font::Glyph glyph : font.Shape(codes)) {
        const MarkedCharacter& mark = run[glyph.character];
        glyph.character += _length;
        _pieces.push_back({mark, &font, glyph});
    }
    _length += static_cast<int>(run.size());
}

size_t TextBlock::EndOfLine(size_t first, float maxWidth) {
    float width = 0;
    size_t lastBreak = first;
    for (size_t i = first; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        if (piece.mark.code == '\n') return i + 1;
        width += piece.glyph.advance;
        // Blanks may hang over the edge. With advances of 0.5 and a `maxWidth` of 2, "ab cd"
        // passes it at the d and breaks at 3, behind the blank.
        if (width > maxWidth && !piece.IsBlank() && i > first) {
            _splitsAWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        // After a slash or an ampersand, so that a web address wraps between its parts.
        const char32_t code = piece.mark.code;
        if (piece.IsBlank() || code == '-' || code == '/' || code == '&') lastBreak = i + 1;
    }
    return _pieces.size();
}

void TextBlock::AddLine(size_t first, size_t end) {
    Line line{first, end};
    float pen = 0;
    for (const Piece& piece : PiecesOf(line)) {
        pen += piece.glyph.advance;
        // Blanks count only once something visible follows them.
        if (!piece.IsBlank()) line.width = pen;
    }
    _lines.push_back(line);
}

}
