/*
 * Keeps the level caption current and passes the corner buttons' clicks on. Refresh rebuilds the
 * caption from the progress providers each time the view is enabled, the default tab is selected
 * or a scene has loaded, so no level number is stored here. A settings click is tracked, and a
 * back click is raised as a challenge level event.
 */
#include "game/UI/Hud/HUDView.h"

#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Tracking/Track.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::ProgressProviderUtility;

ENGINE_TYPE(HUDView, UIGroup);
ENGINE_TYPE(LevelNumberDisplay, Component);

void HUDView::Describe(TypeBuilder<HUDView>& type) {
    type.Field("_txtLevelNumber", &HUDView::_txtLevelNumber)
        .Field("_btnSettings", &HUDView::_btnSettings)
        .Field("levelTextGo", &HUDView::levelTextGo)
        .Field("backButton", &HUDView::backButton)
        .Field("localizedLevelString", &HUDView::localizedLevelString);
}

void HUDView::OnCreate() {
    UIGroup::OnCreate();
    _btnSettings->OnClick.Subscribe(this, [] { Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00042); });
    backButton->OnClick.Subscribe(this, [] { ChallengeLevels::ChallengeLevelEvents::OnBackButtonClick(); });
    Velmor::UI::TabBarEvents::SelectDefaultTab.Subscribe(this, &HUDView::Refresh);
    Velmor::LevelManagement::LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &HUDView::Refresh);
}

void HUDView::OnEnable() {
    UIGroup::OnEnable();
    Refresh();
}

void HUDView::Refresh() {
    // Without a main progress provider the caption falls back to level 1.
    const int level =
        ProgressProviderUtility::MainLevelsProgressProvider() ? ProgressProviderUtility::MainProgression() : 1;
    _txtLevelNumber->SetText(fmt::format("{} {}", localizedLevelString.Get(), level));
    // Challenge levels hide the caption, because the number in it is the main progression and not
    // the challenge's own.
    levelTextGo->SetActive(ProgressProviderUtility::CurrentLevelType() != Core::ELevelType::Challenge);
}

void LevelNumberDisplay::Describe(TypeBuilder<LevelNumberDisplay>& type) {
    type.Field("levelNumberText", &LevelNumberDisplay::levelNumberText);
}

}
