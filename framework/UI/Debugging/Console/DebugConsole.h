#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Controls/Toggle.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Core/Providers/SingletonBehaviour.h"
#include "framework/UI/Debugging/Console/DebugConsoleMainOptions.h"

namespace Velmor::UI {

/// How a tester opens the console without a button.
enum class EDebugConsoleTrigger { Off, CornerTaps };
ENGINE_ENUM(EDebugConsoleTrigger, Off, CornerTaps);

/// Whether the console opens by itself, at a tester's gesture, and at which. They hold for the whole run; switched off,
/// only whoever hosts the console opens it.
struct DebugConsoleSettings {
    bool isEnabled = true;
    EDebugConsoleTrigger triggerMode = EDebugConsoleTrigger::CornerTaps;
    /// Five quick taps in the top right corner.
    bool isTriggerEnabled = true;
};

/// One line of a page, bound to its option.
class DebugOptionRow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DebugOptionRow>& type);

    void Bind(DebugOption option);
    const std::string& OptionName() const { return _option.name; }
    /// Shows the value as it is now; a field that is being typed in keeps its text.
    void Refresh();

private:
    void Press();
    void Submit(const std::string& text);
    void Switch(bool isOn);

    Engine::Ref<Engine::Label> nameLabel;
    Engine::Ref<Engine::Label> valueLabel;
    Engine::Ref<Engine::TextInput> input;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Button> button;
    DebugOption _option;
};

/// The testers' console: a front page with the main options and a button for each category, and a page for each
/// category with the options of its sets.
class DebugConsole final : public Core::SingletonBehaviour<DebugConsole> {
public:
    static void Describe(Engine::TypeBuilder<DebugConsole>& type);

    static DebugConsoleSettings& Settings() { return *settings; }

    /// The front page's set.
    void SetCurrentOptions(IDebugOptionSet& options);
    void RegisterOptions(IDebugOptionSet& options);
    void UnregisterOptions(const IDebugOptionSet& options);

    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    void ShowFrontPage() { ShowPage(""); }
    void ShowCategory(const std::string& category) { ShowPage(category); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowPage(std::string category);
    void AddRows(IDebugOptionSet& set);
    void RefreshRows(const IDebugOptionSet& set, const std::string& name);
    std::vector<std::string> Categories() const;
    void ClearRows();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Entity> rows;      ///< Where a page's lines go.
    Engine::Ref<DebugOptionRow> buttonRow; ///< Templates of the lines, one for each kind.
    Engine::Ref<DebugOptionRow> valueRow;
    Engine::Ref<DebugOptionRow> toggleRow;
    Engine::Ref<DebugOptionRow> textRow;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> closeButton;

    DebugConsoleMainOptions _mainOptions;
    std::vector<Engine::Ref<IDebugOptionSet>> _sets;
    Engine::Ref<IDebugOptionSet> _current;
    std::vector<std::pair<const IDebugOptionSet*, Engine::Ref<DebugOptionRow>>> _rows;
    std::string _category;
    bool _isOpen = false;
    std::vector<double> _cornerTaps;

    static inline Engine::Global<DebugConsoleSettings> settings;
};

}
