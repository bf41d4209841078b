#pragma once

#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Layout/Layout.h"

namespace Engine {

/// Text in its rectangle. It may hold `<color=#RRGGBB>…</color>`, `<sprite index=0>` and `<sprite name="Coin">`.
class Label final : public Graphic, public ILayoutClient {
public:
    static void Describe(TypeBuilder<Label>& type);

    const std::string& GetText() const { return text; }
    /// From now on it no longer follows a key of the language tables.
    void SetText(std::string value);
    /// Without tags.
    std::string PlainText() const;
    float FontSize() const { return size; }
    void SetFontSize(float value);
    /// What the text measures, wrapped and shrunk as its rectangle demands.
    Vec2 TextSize() const;

    bool HasInk() const override { return Graphic::HasInk() && !text.empty(); }
    void Paint(Painter& painter) const override;

private:
    void UpdateLayout() override;

    std::string text;
    float size = 48;
};

}
