#include "game/Game/InputView.h"

#include "engine/Ui/UiQuery.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Game/TouchManager.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(InputView, Component);

void InputView::Describe(TypeBuilder<InputView>& type) {
    type.Field("homeTab", &InputView::homeTab);
}

void InputView::OnFirstFrame() {
    _touchManager = TouchManager::Instance();
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, [this](int) { _isOn = false; });
    Velmor::UI::TabBarEvents::OnTabSelected.Subscribe(
        this, [this](const Velmor::UI::TabBarRef&, const Velmor::UI::TabViewRef& tab) { HandleTabSelected(tab); });
}

// A finger that steered on the field before another tab came up would otherwise go on steering, and start the level,
// under that tab's page.
void InputView::HandleTabSelected(Velmor::UI::TabViewRef tab) {
    _isFieldShown = !homeTab.IsValid() || tab == homeTab;
    if (!_isFieldShown) LetGo();
}

Ref<Player> InputView::CurrentPlayer() {
    if (!_player) _player = Player::Instance();
    return _player;
}

void InputView::OnPointerDown(const PointerEvent& event) {
    if (!_touchManager || !CurrentPlayer() || _isOn || !_isFieldShown) return;
    if (event.isDragging && event.dragged != &GetEntity()) return;
    // The press counts only where nothing above the field takes it.
    if (UiQuery::HitTest(event.position) != &GetEntity()) return;
    _isOn = true;
    _player->PlayerMovement().SetIsInputActive(true);
}

void InputView::OnPointerUp(const PointerEvent& /*event*/) {
    if (!_touchManager) return;
    LetGo();
}

void InputView::LetGo() {
    if (!CurrentPlayer() || !_isOn) return;
    _isOn = false;
    _player->PlayerMovement().SetIsInputActive(false);
}

}
