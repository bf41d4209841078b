#pragma once

#include "engine/Core/Objects/Event.h"

#include <string_view>

namespace Velmor::TestGroups {

/// The test group, 1 to 3, at which every table by group is read. It is kept in the stored settings.
class TestGroupSelectorUtility {
public:
    static constexpr std::string_view SelectedTestGroupSaveKey = "SelectedTestGroupIndex";

    /// Twice in a start-up: with the last run's group, and again when the gate has stored this run's.
    static inline Engine::GlobalEvent<> OnTestGroupSelectionCompleted;

    /// -1 while none is stored.
    static int SelectedTestGroupIndex();
    static void SetSelectedTestGroupIndex(int index);
    static bool IsTestGroupSelectorModuleEnabled() { return *isModuleEnabled; }
    static bool IsTestGroupSelected() { return *isSelected; }

    static void Initialize(bool isEnabled);
    static void CompleteTestGroupSelection();
    /// Stores the group and completes the selection.
    static void OverrideTestGroupIndex(int index);

private:
    static inline Engine::Global<bool> isModuleEnabled;
    static inline Engine::Global<bool> isSelected;
};

}
