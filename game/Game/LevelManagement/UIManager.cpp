/*
 * Binds the screen references to their field names, shows or hides an input-blocking entity as the
 * player input events arrive, and closes the end-of-level panels together.
 */
#include "game/Game/LevelManagement/UIManager.h"

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/UiRect.h"
#include "game/Core/Events/UIEvents.h"
#include "game/UI/Hud/HUDView.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"
#include "game/UI/LevelEnd/LevelSuccessPanel.h"
#include "game/UI/LevelEnd/SimpleLevelFailPanel.h"
#include "game/UI/LevelEnd/SimpleLevelSuccessPanel.h"
#include "game/UI/LevelEnd/TrailClaimPanel.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(UIManager, Component);

void UIManager::Describe(TypeBuilder<UIManager>& type) {
    // The strings are names of their own and need not match the members: "HUD" is bound to `hud`.
    type.Field("levelSuccessPanel", &UIManager::levelSuccessPanel)
        .Field("levelFailPanel", &UIManager::levelFailPanel)
        .Field("mainCanvasRectTransform", &UIManager::mainCanvasRectTransform)
        .Field("HUD", &UIManager::hud)
        .Field("trailClaimPanel", &UIManager::trailClaimPanel)
        .Field("dragToMove", &UIManager::dragToMove)
        .Field("homeScreenButtons", &UIManager::homeScreenButtons)
        .Field("simpleLevelSuccessPanel", &UIManager::simpleLevelSuccessPanel)
        .Field("simpleLevelFailPanel", &UIManager::simpleLevelFailPanel)
        .Field("uiInputBlocker", &UIManager::uiInputBlocker);
}

void UIManager::OnCreate() {
    // The blocker is active while input is off, hence the inverted flags. Neither handler checks
    // the reference, so `uiInputBlocker` has to be set before the first event.
    Core::UIEvents::OnPlayerInputEnabled.Subscribe(this, [this] { uiInputBlocker->SetActive(false); });
    Core::UIEvents::OnPlayerInputDisabled.Subscribe(this, [this] { uiInputBlocker->SetActive(true); });
}

void UIManager::DisableLevelWinAndLoseScreens() {
    // Both pairs are closed whichever one was shown, so the caller need not know how the last
    // level ended.
    levelSuccessPanel->HideEndLevelPanel();
    levelFailPanel->CloseWithDefaultDelay();
    simpleLevelFailPanel->DisablePanel();
    simpleLevelSuccessPanel->DisablePanel();
}

}
