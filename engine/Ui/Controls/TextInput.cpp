/*
 * Edits a text at a caret counted in characters while the field holds the keyboard. `Select`
 * subscribes to the input and `Deselect` ends that. Keys and typed text go through `Edit`, and
 * changes of text or caret end in `MoveCaret`, which clamps the caret and calls `Show` to lay out
 * the label and restart the blinking.
 */
#include "engine/Ui/Controls/TextInput.h"

#include "engine/Core/Text/Text.h"
#include "engine/Ui/UiQuery.h"

namespace Engine {

namespace {

constexpr float CaretBlinkSeconds = 0.5f;

Global<Ref<TextInput>> selectedInput;

}

ENGINE_TYPE(TextInput, Control);

void TextInput::Describe(TypeBuilder<TextInput>& type) {
    type.Field("text", &TextInput::text)
        .Field("characterLimit", &TextInput::characterLimit)
        .Field("multiline", &TextInput::multiline)
        .Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("caret", &TextInput::caret)
        .Method("Select", &TextInput::Select);
}

void TextInput::SetText(std::string value) {
    if (text == value) return;
    SetTextWithoutNotify(std::move(value));
    OnValueChanged(text);
}

void TextInput::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    MoveCaret(Length());
}

void TextInput::Select() {
    if (IsSelected() || !AcceptsInput()) return;
    // The other field lets go first, since its `Deselect` turns typing off, which must not come
    // after it is turned on below. `selectedInput` may still name a field already deselected, even
    // this one; `Deselect` then returns at once.
    if (const Ref<TextInput> other = std::exchange(*selectedInput, this)) other->Deselect();
    _selection = std::make_unique<Object>();
    Input::OnTouch.Subscribe(_selection.get(), [this](const Touch& touch) { OnTouch(touch); });
    Input::OnKey.Subscribe(_selection.get(), [this](EKey key) { OnKey(key); });
    Input::OnText.Subscribe(_selection.get(), [this](const std::string& typed) { Type(typed); });
    Input::SetTyping(true);
    MoveCaret(Length());
}

void TextInput::Deselect() {
    if (!IsSelected()) return;
    // Comes first, so that `MoveCaret` finds the field unselected, puts the label back and leaves
    // the caret hidden.
    _selection.reset();
    Input::SetTyping(false);
    MoveCaret(0);
    OnDeselect(text);
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    Select();
    if (IsSelected() && label) MoveCaret(label->CharacterAt(label->GetRect().ScreenToLocal(event.position)));
}

void TextInput::OnTouch(const Touch& touch) {
    if (touch.phase == ETouchPhase::Began && !UiQuery::Reaches(touch.position, GetEntity())) Deselect();
}

void TextInput::OnKey(EKey key) {
    switch (key) {
    // At the start of the text both indices are 0, which `Edit` takes as nothing to do. The same
    // holds for Delete at the end.
    case EKey::Backspace: return Edit(std::max(_caret - 1, 0), _caret, "");
    case EKey::Delete: return Edit(_caret, std::min(_caret + 1, Length()), "");
    case EKey::Left: return MoveCaret(_caret - 1);
    case EKey::Right: return MoveCaret(_caret + 1);
    case EKey::Home: return MoveCaret(0);
    case EKey::End: return MoveCaret(Length());
    case EKey::Escape: return Deselect();
    case EKey::Enter:
        if (multiline) return Type("\n");
        OnSubmit(text);
        return Deselect();
    }
}

void TextInput::Type(const std::string& typed) {
    // Only what still fits is taken: with a limit of 10 and 8 characters present, "abc" becomes
    // "ab". `SetText` is not limited, so the room left may be negative and is raised to 0.
    Edit(_caret, _caret, characterLimit > 0 ? Text::Left(typed, std::max(characterLimit - Length(), 0)) : typed);
}

void TextInput::Edit(int first, int end, std::string_view replacement) {
    if (!AcceptsInput() || (first == end && replacement.empty())) return;
    // Turns character indices into bytes. In "héllo", where é takes two bytes, characters 1 to 2
    // are bytes 1 to 3.
    const size_t firstByte = Text::Left(text, first).size();
    text.replace(firstByte, Text::Left(text, end).size() - firstByte, replacement);
    MoveCaret(first + static_cast<int>(Text::Length(replacement)));
    OnValueChanged(text);
}

void TextInput::MoveCaret(int index) {
    _caret = std::clamp(index, 0, Length());
    Show();
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->SetText(text);

    const Vec2 place = label->CaretPosition(_caret);
    const Rect view = Inset(label->GetRect().LocalRect(), Vec4(0, 1, 0.2f, 1) * label->FontSize() / 2.0f);
    // Shifts the label just enough to bring the caret into view: a caret at 340 in a view ending
    // at 300 gives -40. Only a field of several lines also moves up.
    const Vec2 scroll(std::min(view.Max().x - place.x, 0.0f), multiline ? std::max(view.y - place.y, 0.0f) : 0);
    label->GetRect().SetAnchoredPosition(IsSelected() ? scroll : Vec2(0));

    if (!caret) return;
    caret->GetRect().SetAnchoredPosition(place);
    // Hidden first because `Blink` begins by toggling, so after each move the caret starts with
    // its visible phase.
    caret->SetEnabled(false);
    _blink.Stop();
    if (IsSelected()) _blink = Run(Blink());
}

Routine TextInput::Blink() {
    while (true) {
        caret->SetEnabled(!caret->IsEnabled());
        co_await RealSeconds(CaretBlinkSeconds);
    }
}

int TextInput::Length() const {
    return static_cast<int>(Text::Length(text));
}

}
