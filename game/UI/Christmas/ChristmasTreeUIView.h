#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Audio/AudioManager.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeController.h"

namespace Ostrand::UI {

/// The screen over the Christmas tree: the time left, the first-time tutorial and the info button that brings it
/// back, the panel that marks the end, and Continue.
class ChristmasTreeUIView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChristmasTreeUIView>& type);

    bool IsOpen() const { return canvasGroup->Interactable(); }
    void Show();
    void CloseNow();
    void HandleInfoButtonClicked();
    void HandleTutorialPanelClosed();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void ShowEventEnd();
    /// The one of the scene, unless the screen names its own.
    Christmas::ChristmasTreeController& Tree() const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Christmas::ChristmasTreeController> treeController;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Entity> tutorialPanel;
    Engine::Ref<Engine::Entity> eventFinishPanel;
    Engine::Ref<Engine::Label> countDownTimerText;
    Engine::Ref<Engine::Button> continueButton;
    Velmor::Audio::Music eventMusic;
    Velmor::Audio::Music homeMusic;
    Engine::RoutineHandle _countDownTimerRoutine;
    int _eventFinishPanelDisappearDelay = 5;
};

}
