#pragma once

#include "engine/Ui/Controls/Control.h"
#include "engine/Ui/Text/Label.h"

namespace Engine {

/// A field that takes the keyboard from a tap on it until a tap elsewhere.
class TextInput final : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<TextInput>& type);

    Event<const std::string&> OnValueChanged;
    /// Return was pressed in a field of one line.
    Event<const std::string&> OnSubmit;
    /// It lost the keyboard, also after a submit.
    Event<const std::string&> OnDeselect;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit) { characterLimit = limit; }

    bool IsSelected() const;
    void Select();
    void Deselect();

private:
    void OnPointerClick(const PointerEvent& event) override;

    std::string text;
    int characterLimit = 0;
};

}
