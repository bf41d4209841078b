/*
 * Shows the choice of test group in a development build. Confirming hides it, stores the group and
 * raises the event that a waiting TestGroupHandler has subscribed to.
 */
#include "game/Core/TestGroups/TestGroupSelectionView.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "game/Core/Boot/BuildPersistentInfo.h"
#include "game/Core/TestGroups/TestGroupHandler.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(TestGroupSelectionView, Component);

void TestGroupSelectionView::Describe(TypeBuilder<TestGroupSelectionView>& type) {
    type.Field("canvasGroup", &TestGroupSelectionView::canvasGroup)
        .Field("toggles", &TestGroupSelectionView::toggles)
        .Method("ConfirmTestGroupSelection", &TestGroupSelectionView::ConfirmTestGroupSelection);
}

void TestGroupSelectionView::OnCreate() {
    if (BuildPersistentInfo::IsDevelopmentBuild()) canvasGroup->SetShown(true);
}

void TestGroupSelectionView::ConfirmTestGroupSelection() {
    canvasGroup->SetShown(false);
    const auto chosen = std::ranges::find_if(toggles, &Toggle::IsOn);
    // Groups count from 1 and toggles from 0: with the third toggle the first one on, the distance
    // is 2 and the group is 3.
    const int group = chosen == toggles.end() ? 1 : static_cast<int>(chosen - toggles.begin()) + 1;
    StoredSettings::SetInt("TestGroupID", group);
    TestGroupSelectionEvents::OnTestGroupSelectionComplete(group);
}

}
