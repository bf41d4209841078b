/*
 * Turns a key or given text into a block of lines and paints it, fitted to the rectangle. Typeset
 * does the work: it parses the text, wraps it and shrinks it until it fits, and keeps the result
 * until the text or the constraints change. It is const and writes to cached members, so that
 * measuring, caret queries and painting can each call it first. BlockSize and PaintPieces rely on
 * its having run.
 */
#include "engine/Ui/Text/Label.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"
#include "engine/Ui/Graphics/Painter.h"
#include "engine/Ui/Text/GlyphPainting.h"

namespace Engine {

namespace {

/// From the middle of a line down to its baseline, in ems: it centres capitals and digits.
constexpr float BaselineDepth = 0.37f;
constexpr float ShrinkStep = 0.96f;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

}

ENGINE_TYPE(Label, Graphic);

void Label::Describe(TypeBuilder<Label>& type) {
    type.Field("text", &Label::text)
        .Field("key", &Label::key)
        .Field("size", &Label::size)
        .Field("minSize", &Label::minSize)
        .Field("align", &Label::align)
        .Field("wrap", &Label::wrap)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("fit", &Label::fit)
        .Field("tags", &Label::tags)
        .Field("outline", &Label::outline)
        .Field("shadow", &Label::shadow)
        .Field("outlineColor", &Label::outlineColor)
        .Method("SetText", &Label::SetText);
}

void Label::SetText(std::string value) {
    // A key left in place would overwrite this text at the next change of language.
    key = {};
    text = std::move(value);
    InvalidateFit();
}

void Label::SetKey(LocalizedString value, TextVariables variables) {
    key = std::move(value);
    _variables = std::move(variables);
    // Translate leaves the text alone when the key is empty, so without this the old text would
    // stay.
    text.clear();
    Translate();
}

std::string Label::PlainText() const {
    std::string plain;
    for (const MarkedCharacter& mark : ReadMarkup(text, tags))
        if (!mark.sprite) Text::Append(plain, mark.code);
    return plain;
}

void Label::SetFontSize(float value) {
    size = value;
    InvalidateFit();
}

Rect Label::TextRect() const {
    Typeset();
    const Rect area = GetRect().LocalRect();
    // The anchor's centre is the share of the spare room that goes left of the block and below it:
    // with 100 of room, a block of 60 and 0.5, it starts at 20.
    const Vec2 min = area.Min() + (area.Size() - BlockSize()) * AnchorArea(align).Center();
    return Rect::FromMinMax(min, min + BlockSize());
}

Vec2 Label::CaretPosition(int character) const {
    Typeset();
    const std::vector<TextBlock::Line>& lines = _block.Lines();
    const auto isPassed = [&](const TextBlock::Line& line) { return _block.CharacterOf(line.end) <= character; };
    // A caret where one line ends and the next begins goes to the next. The last line is left out
    // of the search and is the answer when the others are passed, so the block must have at least
    // one line.
    const TextBlock::Line& line = *std::find_if_not(lines.begin(), lines.end() - 1, isPassed);
    Vec2 pen = StartOf(line);
    for (const TextBlock::Piece& piece : _block.PiecesOf(line))
        if (piece.glyph.character < character) pen.x += piece.glyph.advance * _shownSize;
    return pen;
}

int Label::CharacterAt(Vec2 point) const {
    const float top = TextRect().Max().y;
    const int last = static_cast<int>(_block.Lines().size()) - 1;
    const int row = std::clamp(Math::FloorToInt((top - point.y) / (lineSpacing * _shownSize)), 0, last);
    const TextBlock::Line& line = _block.Lines()[row];
    float pen = StartOf(line).x;
    for (const TextBlock::Piece& piece : _block.PiecesOf(line)) {
        const float advance = piece.glyph.advance * _shownSize;
        // The nearer edge wins: on a piece from 10 to 20, a point at 14 gives its character, and
        // one at 15 goes on to the next.
        if (point.x < pen + advance / 2) return piece.glyph.character;
        pen += advance;
    }
    // The end of an earlier line counts as the start of the next, as in CaretPosition, so there
    // the caret stops before the line's last piece.
    return _block.CharacterOf(row == last ? line.end : line.end - 1);
}

void Label::Paint(Painter& painter) const {
    Typeset();
    if (_shownSize <= 0) return;
    // Outline and shadow shrink with the text: at size 40 shown at 30, an outline of 4 becomes 3.
    const float shrink = _shownSize / size;
    if (outline > 0 || shadow > 0)
        PaintPieces(
            painter,
            {_shownSize, outlineColor.WithAlpha(outlineColor.a * GetColor().a), outline * shrink, shadow * shrink},
            true);
    PaintPieces(painter, {_shownSize, GetColor()}, false);
}

void Label::OnFieldsChanged() {
    if (IsRunning()) Translate();
}

void Label::OnEnable() {
    Localization::OnLanguageChanged.SubscribeWhileEnabled(this, &Label::Translate);
    GetRect().OnResized.SubscribeWhileEnabled(this, &Label::InvalidateFit);
    Translate();
}

void Label::UpdateLayout() {
    Typeset();
    const Vec2 needed = BlockSize();
    for (int axis = 0; axis < 2; ++axis)
        if (FitsAxis(fit, axis)) GetRect().FitLength(axis, needed[axis]);
}

void Label::Translate() {
    if (!key.IsEmpty()) text = key.Get(_variables);
    InvalidateFit();
}

// Fills in only an empty text of a label that is not running yet; OnEnable looks the key up again.
void Label::TranslateAhead() {
    if (!IsRunning() && text.empty() && !key.IsEmpty()) text = key.Get(_variables);
}

void Label::InvalidateFit() {
    if (fit != EFit::None && IsRunning()) Layout::Invalidate(*this);
}

void Label::Typeset() const {
    if (_blockText != text) {
        _blockText = text;
        _block = TextBlock(ReadMarkup(text, tags));
        // The new block is not wrapped yet, and equal constraints would return early below.
        _constraints.reset();
    }
    Vec2 room = GetRect().Size();
    // A fitted axis takes its length from the text, so its present length must not limit the text.
    for (int axis = 0; axis < 2; ++axis)
        if (FitsAxis(fit, axis) || room[axis] <= 0) room[axis] = Unbounded;
    const Constraints constraints{room, size, minSize, lineSpacing, wrap};
    if (std::exchange(_constraints, constraints) == constraints) return;

    // The least size gives way only to keep a word whole: a word broken in two reads as two words.
    for (_shownSize = size;;) {
        // The block measures in ems: a room of 200 at size 40 is 5 ems wide.
        _block.Wrap(wrap ? room.x / _shownSize : Unbounded);
        const bool splitsAWord = _block.SplitsAWord();
        const bool fits = !splitsAWord && BlockSize().x <= room.x && BlockSize().y <= room.y;
        // Without a least size the text stays at full size, even if it overflows. From 20 with a
        // least size of 19 it tries 19.2, then 19, and goes on to 18.24 only while a word is
        // split.
        if (fits || minSize <= 0 || (_shownSize <= minSize && !splitsAWord)) return;
        // Exact equality works because the max below yields minSize itself, so one fitting warns
        // at most once.
        if (_shownSize == minSize)
            Log::Warning("{} has no room for a word of \"{}\" at {}, its least size", GetEntity().Path(), text,
                         minSize);
        _shownSize = _shownSize > minSize ? std::max(_shownSize * ShrinkStep, minSize) : _shownSize * ShrinkStep;
    }
}

Vec2 Label::BlockSize() const {
    return Vec2(_block.Width(), static_cast<float>(_block.Lines().size()) * lineSpacing) * _shownSize;
}

// `line` must be an element of the block's own list, not a copy, as its row comes from its
// address. The y returned is the middle of the row, from which PaintPieces lowers glyphs to the
// baseline.
Vec2 Label::StartOf(const TextBlock::Line& line) const {
    const Rect block = TextRect();
    const auto row = static_cast<float>(&line - _block.Lines().data());
    return {block.x + (block.width - line.width * _shownSize) * AnchorArea(align).Center().x,
            block.Max().y - (row + 0.5f) * lineSpacing * _shownSize};
}

void Label::PaintPieces(Painter& painter, const GlyphStyle& style, bool isOutline) const {
    for (const TextBlock::Line& line : _block.Lines()) {
        Vec2 pen = StartOf(line);
        for (const auto& [mark, font, glyph] : _block.PiecesOf(line)) {
            const Vec2 room = Vec2(glyph.advance, TextBlock::SpriteHeight) * _shownSize;
            if (font) {
                GlyphStyle own = style;
                // A marked colour still fades with the label, and an outline ignores it.
                if (mark.color && !isOutline) own.color = mark.color->WithAlpha(mark.color->a * style.color.a);
                PaintGlyph(painter, *font, glyph.index, pen + (glyph.offset - Vec2(0, BaselineDepth)) * _shownSize,
                           own);
            } else if (!isOutline) {
                const Vec2 center = pen + Vec2(room.x / 2, 0);
                // Scales to the room's height and keeps the proportions: a sprite of 64 by 32 in a
                // height of 20 is drawn 40 by 20.
                const Vec2 half = mark.sprite->Size() * (room.y / mark.sprite->Size().y / 2);
                painter.DrawSprite(Rect::FromMinMax(center - half, center + half), *mark.sprite,
                                   Color().WithAlpha(style.color.a));
            }
            // Sprites move the pen in the outline pass too, or the outlines after them would be
            // out of place.
            pen.x += room.x;
        }
    }
}

}
