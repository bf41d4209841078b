/*
 * Runs an on-screen console that turns registered option sets into rows of labels, inputs, toggles
 * and buttons. Sets are registered first; opening or changing a page then asks each set it shows
 * for its options, copies a template row for each one and binds the two. From then on a row reads
 * and writes through the callbacks of its option, while a set's change event refreshes the rows
 * with that name. The empty category stands for the front page, and the last page shown is kept
 * while the console is closed.
 */
#include "framework/UI/Debugging/Console/DebugConsole.h"

#include "engine/Core/Time/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "framework/UI/UIUtility.h"

#include <set>

namespace Velmor::UI {

using namespace Engine;

ENGINE_TYPE(DebugOptionRow, Component);
ENGINE_TYPE(DebugConsole, Core::SingletonBehaviour<DebugConsole>);

namespace {

constexpr std::string_view OtherCategory = "Other";
constexpr int CornerTapCount = 5;
constexpr double CornerTapSeconds = 2;
constexpr float CornerSize = 0.15f; ///< Of the screen's width and height.

// On a screen of 1000 by 2000 this accepts x above 850 and y above 1700; a touch exactly on either
// limit does not count.
bool IsInCorner(Vec2 position) {
    return position.x > Screen::Size().x * (1 - CornerSize) && position.y > Screen::Size().y * (1 - CornerSize);
}

std::string CategoryOf(const IDebugOptionSet& set) {
    const std::string category = set.Category();
    return category.empty() ? std::string(OtherCategory) : category;
}

}

void DebugOptionRow::Describe(TypeBuilder<DebugOptionRow>& type) {
    type.Field("nameLabel", &DebugOptionRow::nameLabel)
        .Field("valueLabel", &DebugOptionRow::valueLabel)
        .Field("input", &DebugOptionRow::input)
        .Field("toggle", &DebugOptionRow::toggle)
        .Field("button", &DebugOptionRow::button);
}

// Controls that a template lacks are skipped, which lets one component serve all four templates.
// It subscribes on every call, so bind a row once, right after it is instantiated.
void DebugOptionRow::Bind(DebugOption option) {
    _option = std::move(option);
    if (nameLabel) nameLabel->SetText(_option.name);
    if (button) button->OnClick.Subscribe(this, &DebugOptionRow::Press);
    if (input) input->OnSubmit.Subscribe(this, &DebugOptionRow::Submit);
    // Refresh leaves a selected field alone, so the value is caught up here once the tester leaves
    // it.
    if (input) input->OnDeselect.Subscribe(this, [this](const std::string&) { Refresh(); });
    if (toggle) toggle->OnValueChanged.Subscribe(this, &DebugOptionRow::Switch);
    Refresh();
}

void DebugOptionRow::Refresh() {
    // Buttons have no read callback and nothing to refresh.
    if (!_option.read) return;
    const std::string value = _option.read();
    if (valueLabel) valueLabel->SetText(value);
    // Setting the text or toggle without notifying keeps a refresh from coming back as an edit and
    // calling write again.
    if (input && !input->IsSelected()) input->SetTextWithoutNotify(value);
    if (toggle) toggle->SetIsOnWithoutNotify(value == "true");
}

void DebugOptionRow::Press() {
    if (_option.press) _option.press();
}

void DebugOptionRow::Submit(const std::string& text) {
    if (_option.write) _option.write(text);
    // Reading back replaces a text that write ignored with the real value, at the latest when the
    // field is deselected.
    Refresh();
}

void DebugOptionRow::Switch(bool isOn) {
    if (_option.write) _option.write(isOn ? "true" : "false");
}

void DebugConsole::Describe(TypeBuilder<DebugConsole>& type) {
    type.Field("canvasGroup", &DebugConsole::canvasGroup)
        .Field("title", &DebugConsole::title)
        .Field("rows", &DebugConsole::rows)
        .Field("buttonRow", &DebugConsole::buttonRow)
        .Field("valueRow", &DebugConsole::valueRow)
        .Field("toggleRow", &DebugConsole::toggleRow)
        .Field("textRow", &DebugConsole::textRow)
        .Field("backButton", &DebugConsole::backButton)
        .Field("closeButton", &DebugConsole::closeButton)
        .Method("Open", &DebugConsole::Open)
        .Method("Close", &DebugConsole::Close)
        .Method("ShowFrontPage", &DebugConsole::ShowFrontPage);
}

void DebugConsole::OnCreate() {
    SingletonBehaviour::OnCreate();
    backButton->OnClick.Subscribe(this, &DebugConsole::ShowFrontPage);
    closeButton->OnClick.Subscribe(this, &DebugConsole::Close);
    // The main set is both current and registered: the first puts it on the front page, the second
    // subscribes to its changes.
    SetCurrentOptions(_mainOptions);
    RegisterOptions(_mainOptions);
    UIUtility::SetActive(canvasGroup, false);
}

void DebugConsole::SetCurrentOptions(IDebugOptionSet& options) {
    _current = &options;
    // Only an open front page shows the current set, so a category page or a closed console needs
    // no redraw here.
    if (_isOpen && _category.empty()) ShowPage(_category);
}

void DebugConsole::RegisterOptions(IDebugOptionSet& options) {
    // A second registration would list the set's options twice and subscribe to its event twice.
    if (std::ranges::count(_sets, Ref(options)) != 0) return;
    _sets.emplace_back(options);
    options.OptionChanged().Subscribe(this, &DebugConsole::RefreshRows);
}

void DebugConsole::UnregisterOptions(const IDebugOptionSet& options) {
    std::erase_if(_sets, [&](const Ref<IDebugOptionSet>& each) { return each.Get() == &options; });
}

void DebugConsole::Open() {
    _isOpen = true;
    UIUtility::SetActive(canvasGroup, true);
    // Close keeps the category, so the console reopens on the page it was closed on.
    ShowPage(_category);
}

void DebugConsole::Close() {
    _isOpen = false;
    UIUtility::SetActive(canvasGroup, false);
    ClearRows();
}

void DebugConsole::OnFrame() {
    const DebugConsoleSettings& now = Settings();
    if (_isOpen || !now.isEnabled || !now.isTriggerEnabled || now.triggerMode != EDebugConsoleTrigger::CornerTaps)
        return;
    for (const Touch& touch : Input::Touches())
        if (touch.phase == ETouchPhase::Began && IsInCorner(touch.position)) _cornerTaps.push_back(Time::RealNow());
    // A sliding window: taps at 0, 0.4, 0.8, 1.2 and 1.6 seconds open the console, but with taps
    // 0.6 apart the first is 2.4 seconds old at the fifth and drops out, leaving four.
    std::erase_if(_cornerTaps, [](double at) { return Time::RealNow() - at > CornerTapSeconds; });
    if (std::ssize(_cornerTaps) < CornerTapCount) return;
    _cornerTaps.clear();
    Open();
}

std::vector<std::string> DebugConsole::Categories() const {
    // The set merges equal titles and sorts them, which gives the order of the buttons. The
    // current set is left out because its options already stand on the front page.
    std::set<std::string> categories;
    for (const Ref<IDebugOptionSet>& set : _sets)
        if (set && set != _current) categories.insert(CategoryOf(*set));
    return {categories.begin(), categories.end()};
}

// The title is taken by value because callers pass a string held by a row's press callback, or the
// member itself, and both may change or go away while the page is rebuilt.
void DebugConsole::ShowPage(std::string category) {
    _category = std::move(category);
    ClearRows();
    title->SetText(_category.empty() ? "Debug console" : _category);
    backButton->GetEntity().SetActive(!_category.empty());
    if (_category.empty()) {
        if (_current) AddRows(*_current);
        for (const std::string& each : Categories()) {
            DebugOptionRow& row = Instantiate(*buttonRow, rows);
            row.GetEntity().SetActive(true);
            // These buttons belong to no option set, so they are not entered in the row list;
            // ClearRows removes them as children of the container.
            row.Bind({.name = each, .press = [this, each] { ShowCategory(each); }});
        }
        return;
    }
    for (const Ref<IDebugOptionSet>& set : _sets)
        if (set && set != _current && CategoryOf(*set) == _category) AddRows(*set);
}

void DebugConsole::AddRows(IDebugOptionSet& set) {
    DebugOptionList list;
    set.ListOptions(list);
    for (const DebugOption& option : list.Options()) {
        const DebugOptionRow* original = nullptr;
        switch (option.kind) {
        case EDebugOptionKind::Button: original = buttonRow.Get(); break;
        case EDebugOptionKind::Integer:
        case EDebugOptionKind::Float: original = valueRow.Get(); break;
        case EDebugOptionKind::Toggle: original = toggleRow.Get(); break;
        case EDebugOptionKind::Text: original = textRow.Get(); break;
        }
        DebugOptionRow& row = Instantiate(*original, rows);
        row.GetEntity().SetActive(true);
        row.Bind(option);
        // The owner is stored with the row because two sets may use the same option name.
        _rows.emplace_back(&set, row);
    }
}

void DebugConsole::RefreshRows(const IDebugOptionSet& set, const std::string& name) {
    for (const auto& [owner, row] : _rows)
        if (owner == &set && row && row->OptionName() == name) row->Refresh();
}

void DebugConsole::ClearRows() {
    _rows.clear();
    // Everything under the container is destroyed, so the templates must not be placed there.
    for (const Ref<Entity>& child : rows->Children()) child->Destroy();
}

}
