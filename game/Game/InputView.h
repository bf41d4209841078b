#pragma once

#include "engine/Scene/Component.h"
#include "engine/Ui/Pointer/PointerHandlers.h"
#include "framework/UI/TabView/TabBar.h"

namespace Ostrand::Game {

class Player;
class TouchManager;

/// The game field behind the screens: a press that lands on it, and not on a button above it, steers the cat until the
/// finger lifts. The field is there only while the home tab is: another tab lets go of the cat at once.
class InputView final : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IDragHandler {
public:
    static void Describe(Engine::TypeBuilder<InputView>& type);

    bool IsOn() const { return _isOn; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    /// A finger that steers moves at once.
    bool UsesDragThreshold() const override { return false; }

private:
    void OnFirstFrame() override;

    Engine::Ref<Player> CurrentPlayer();
    void HandleTabSelected(Velmor::UI::TabViewRef tab);
    void LetGo();

    Velmor::UI::TabViewRef homeTab;
    bool _isOn = false;
    bool _isFieldShown = true;
    Engine::Ref<TouchManager> _touchManager;
    Engine::Ref<Player> _player;
};

}
