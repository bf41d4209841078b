/*
 * Fills the console's front page with the selected test group, shown once as text and once as an
 * editable number, followed by two blank lines.
 */
#include "framework/UI/Debugging/Console/DebugConsoleMainOptions.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Types/TypeBuilder.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"

namespace Velmor::UI {

using namespace Engine;
using TestGroups::TestGroupSelectorUtility;

ENGINE_TYPE(DebugConsoleMainOptions, Object);

void DebugConsoleMainOptions::ListOptions(DebugOptionList& list) {
    list.Text("GetCurrentTG", [] { return std::to_string(TestGroupSelectorUtility::SelectedTestGroupIndex()); })
        .Integer(
            "CurrentTG", [] { return TestGroupSelectorUtility::SelectedTestGroupIndex(); },
            [](int group) {
                // Runs only for a text that parsed as an integer; the number is stored as typed,
                // with no range check here.
                StoredSettings::SetInt(ActiveTestGroupKey, group);
                StoredSettings::Flush();
            })
        .Text("SPACER", [] { return std::string(); })
        .Text("SpacerButton", [] { return std::string(); });
}

}
