/*
 * Hands out the screens as plain references, so that the controllers can drive them without
 * holding links of their own. The references are filled in through Describe, and the accessors
 * only dereference them. Blocking input stays inside the class and follows events instead of
 * calls.
 */
#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

// Declarations are enough here, as the header only names these types in references and `Ref`s;
// code that calls into a panel includes that panel's header itself.
class CanvasGroup;
class UiRect;

}

namespace Ostrand::UI {

class HUDView;
class LevelFailPanel;
class LevelSuccessPanel;
class SimpleLevelFailPanel;
class SimpleLevelSuccessPanel;
class TrailClaimPanel;

}

namespace Ostrand::Game {

/// The base scene's screens around a level, for the game controller and the level controller.
class UIManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIManager>& type);

    // Each accessor dereferences its field without a check, so the field must be set before the
    // call.
    UI::LevelSuccessPanel& LevelSuccessPanel() const { return *levelSuccessPanel; }
    UI::LevelFailPanel& LevelFailPanel() const { return *levelFailPanel; }
    UI::SimpleLevelSuccessPanel& SimpleLevelSuccessPanel() const { return *simpleLevelSuccessPanel; }
    UI::SimpleLevelFailPanel& SimpleLevelFailPanel() const { return *simpleLevelFailPanel; }
    UI::TrailClaimPanel& TrailClaimPanel() const { return *trailClaimPanel; }
    UI::HUDView& HUD() const { return *hud; }
    Engine::UiRect& MainCanvasRectTransform() const { return *mainCanvasRectTransform; }
    Engine::Entity& DragToMove() const { return *dragToMove; }
    Engine::CanvasGroup& HomeScreenButtons() const { return *homeScreenButtons; }

    /// Before a level starts.
    void DisableLevelWinAndLoseScreens();

private:
    void OnCreate() override;

    Engine::Ref<UI::LevelSuccessPanel> levelSuccessPanel;
    Engine::Ref<UI::LevelFailPanel> levelFailPanel;
    Engine::Ref<Engine::UiRect> mainCanvasRectTransform;
    Engine::Ref<UI::HUDView> hud;
    Engine::Ref<UI::TrailClaimPanel> trailClaimPanel;
    Engine::Ref<Engine::Entity> dragToMove;
    Engine::Ref<Engine::CanvasGroup> homeScreenButtons;
    Engine::Ref<UI::SimpleLevelSuccessPanel> simpleLevelSuccessPanel;
    Engine::Ref<UI::SimpleLevelFailPanel> simpleLevelFailPanel;
    // Has no accessor: the handlers subscribed in OnCreate are what switches it.
    Engine::Ref<Engine::Entity> uiInputBlocker;
};

}
