#pragma once

#include "engine/Input/Input.h"
#include "engine/Ui/Controls/Control.h"
#include "engine/Ui/Text/Label.h"

namespace Engine {

/// A field that takes the keyboard from a tap on it until a press elsewhere.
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
    /// Of what the player types, in characters; 0 for none.
    void SetCharacterLimit(int limit) { characterLimit = limit; }

    bool IsSelected() const { return _selection != nullptr; }
    void Select();
    void Deselect();

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { Deselect(); }
    void OnPointerClick(const PointerEvent& event) override;

    void OnTouch(const Touch& touch);
    void OnKey(EKey key);
    void Type(const std::string& typed);
    /// Replaces the characters from `first` up to `end`, and puts the caret behind the new ones.
    void Edit(int first, int end, std::string_view replacement);
    void MoveCaret(int index);
    void Show();
    Routine Blink();
    int Length() const;

    std::string text;
    int characterLimit = 0;
    bool multiline = false;
    Ref<Label> label;        ///< Fills a masked parent, in which it is moved to keep the caret in view.
    Ref<Entity> placeholder; ///< Shown while there is no text.
    Ref<Graphic> caret;      ///< A child of the label, anchored at its pivot.
    int _caret = 0;          ///< The number of characters before it.
    RoutineHandle _blink;
    std::unique_ptr<Object> _selection; ///< Lives, and listens to the keyboard, while the field is selected.
};

}
