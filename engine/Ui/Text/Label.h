#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Layout/Layout.h"
#include "engine/Ui/Text/TextBlock.h"

namespace Engine {

struct GlyphStyle;

/// Text in its rectangle. It may hold `<color=#RRGGBB>…</color>`, `<sprite index=0>` and `<sprite name="Coin">`; the
/// sprites are those of `SpriteSheet::Shared`.
class Label final : public Graphic, public ILayoutClient {
public:
    static void Describe(TypeBuilder<Label>& type);

    const std::string& GetText() const { return text; }
    /// From now on it no longer follows a key of the language tables.
    void SetText(std::string value);
    /// Shows that entry, in whatever the language is.
    void SetKey(LocalizedString value, TextVariables variables = {});
    /// Without tags.
    std::string PlainText() const;
    /// For a label that is not shown yet, painted ahead: the text of its key, which it otherwise takes as it shows.
    void TranslateAhead();
    float FontSize() const { return size; }
    void SetFontSize(float value);

    /// What the text covers in the entity's own space, wrapped and shrunk as its rectangle demands.
    Rect TextRect() const;
    /// The middle of the line, behind that many characters.
    Vec2 CaretPosition(int character) const;
    /// The number of characters before the gap that is nearest to a point of the entity's own space.
    int CharacterAt(Vec2 point) const;

    bool HasInk() const override { return Graphic::HasInk() && !text.empty(); }
    void Paint(Painter& painter) const override;
    void OnFieldsChanged() override;

private:
    /// All that the line breaks and the shrinking depend on, beside the text.
    struct Constraints {
        Vec2 room;
        float size;
        float minSize;
        float lineSpacing;
        bool wraps;

        bool operator==(const Constraints&) const = default;
    };

    void OnEnable() override;
    void UpdateLayout() override;

    void Translate();
    void InvalidateFit();
    /// Brings `_block` and `_shownSize` up to date.
    void Typeset() const;
    Vec2 BlockSize() const;
    /// The left end of a line's middle.
    Vec2 StartOf(const TextBlock::Line& line) const;
    void PaintPieces(Painter& painter, const GlyphStyle& style, bool isOutline) const;

    std::string text;
    LocalizedString key; ///< Takes the place of `text`.
    float size = 48;
    float minSize = 0; ///< If given, the text shrinks as far as this to stay within the rectangle.
    EAnchor align = EAnchor::Center;
    bool wrap = true;
    float lineSpacing = 1.3f; ///< In ems.
    EFit fit = EFit::None;
    bool tags = true; ///< Off for what the player wrote.
    float outline = 0;
    float shadow = 0; ///< How much thicker the outline is below.
    Color outlineColor{0, 0, 0};
    TextVariables _variables;
    mutable std::string _blockText;
    mutable TextBlock _block;
    mutable std::optional<Constraints> _constraints;
    mutable float _shownSize = 0;
};

}
