/*
 * Counts the selection as made, with whatever index is stored, as soon as the module is activated.
 * Tasks that wait for a selection poll the utility's flag, which activation sets.
 */
#include "framework/TestGroups/TestGroupSelectorModule.h"

#include "engine/Core/Async/Wait.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"

namespace Velmor::TestGroups {

using namespace Engine;

ENGINE_TYPE(TestGroupSelectorModule, Core::AModule);

void TestGroupSelectorModule::Describe(TypeBuilder<TestGroupSelectorModule>& type) {
    type.Attribute(Core::LateModule());
}

Task<> TestGroupSelectorModule::WaitForTestGroupSelection() {
    co_await Until(TestGroupSelectorUtility::IsTestGroupSelected);
}

Task<bool> TestGroupSelectorModule::ActivateModule() {
    TestGroupSelectorUtility::Initialize(false);
    // With nothing stored this writes -1 back and still completes, so waiters go on without a
    // group.
    TestGroupSelectorUtility::OverrideTestGroupIndex(TestGroupSelectorUtility::SelectedTestGroupIndex());
    co_return true;
}

}
