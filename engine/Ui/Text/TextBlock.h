#pragma once

#include "engine/Ui/Text/Font.h"
#include "engine/Ui/Text/Markup.h"

namespace Engine {

/// A text that is shaped into glyphs and broken into lines. Lengths are in ems, so it holds for any size.
class TextBlock {
public:
    static constexpr float SpriteHeight = 1.25f;

    struct Piece {
        MarkedCharacter mark;
        const Font* font = nullptr; ///< Null for a sprite.
        Font::Glyph glyph;

        bool IsBlank() const { return mark.code == ' ' || mark.code == '\n' || mark.code == '\t' || mark.code == '\r'; }
    };

    struct Line {
        size_t first = 0; ///< Its pieces, with the blanks at its end.
        size_t end = 0;
        float width = 0; ///< Without them.
    };

    explicit TextBlock(const std::vector<MarkedCharacter>& characters = {});

    /// Breaks at line feeds, and where a line would pass `maxWidth`: behind a blank or hyphen, or else within the word.
    void Wrap(float maxWidth);

    /// There is always one at least.
    const std::vector<Line>& Lines() const { return _lines; }
    std::span<const Piece> PiecesOf(const Line& line) const {
        return std::span(_pieces).subspan(line.first, line.end - line.first);
    }
    float Width() const { return std::ranges::max(_lines, {}, &Line::width).width; }
    bool SplitsAWord() const { return _splitsAWord; }
    /// The number of characters before the piece, which may be the one past the last.
    int CharacterOf(size_t piece) const { return piece < _pieces.size() ? _pieces[piece].glyph.character : _length; }

private:
    void AddSprite(const MarkedCharacter& mark);
    void AddRun(std::span<const MarkedCharacter> run, const Font& font);
    size_t EndOfLine(size_t first, float maxWidth);
    void AddLine(size_t first, size_t end);

    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    int _length = 0;
    bool _splitsAWord = false;
};

}
