/*
 * Turns the selected test group, counted from 1, into a slot counted from 0.
 */
#include "game/Core/Remote/AllTGsOf.h"

#include "framework/TestGroups/TestGroupSelectorUtility.h"

namespace Ostrand::Core {

size_t SelectedGroupSlot() {
    const int group = Velmor::TestGroups::TestGroupSelectorUtility::SelectedTestGroupIndex();
    // Group 3 gives slot 2, while 0 and 4 give slot 0.
    return group >= 1 && std::cmp_less_equal(group, TestGroupCount) ? static_cast<size_t>(group - 1) : 0;
}

}
