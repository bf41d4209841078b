/*
 * Keeps the index in the stored settings and, apart from it, a flag that a selection has been
 * made, which can be set while the index is -1.
 */
#include "framework/TestGroups/TestGroupSelectorUtility.h"

#include "engine/Core/Storage/StoredSettings.h"

namespace Velmor::TestGroups {

using namespace Engine;

int TestGroupSelectorUtility::SelectedTestGroupIndex() {
    return StoredSettings::GetInt(SelectedTestGroupSaveKey, -1);
}

void TestGroupSelectorUtility::SetSelectedTestGroupIndex(int index) {
    StoredSettings::SetInt(SelectedTestGroupSaveKey, index);
}

void TestGroupSelectorUtility::Initialize(bool isEnabled) {
    *isModuleEnabled = isEnabled;
    *isSelected = SelectedTestGroupIndex() >= 0;
}

// The flag goes up before the event, so a handler that asks already sees the selection as made.
void TestGroupSelectorUtility::CompleteTestGroupSelection() {
    *isSelected = true;
    OnTestGroupSelectionCompleted();
}

void TestGroupSelectorUtility::OverrideTestGroupIndex(int index) {
    SetSelectedTestGroupIndex(index);
    CompleteTestGroupSelection();
}

}
