#pragma once

#include "engine/Ui/Graphics/Image.h"
#include "game/UI/Base/UIControl.h"

namespace Ostrand::UI {

/// A panel: shown by activating it, closed by deactivating it, and deaf to taps while it comes and goes.
class UIGroup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGroup>& type);

    Engine::Event<UIGroup&> Event_OnShow;
    Engine::Event<UIGroup&> Event_OnClose;

    virtual void Show();
    virtual void CloseNow();
    /// Lets its controls play their outros first.
    void CloseWithDefaultDelay();
    void StopCloseProcess() { _closing.Stop(); }
    void SetRaycastBlockerActivation(bool isActive);

protected:
    void OnCreate() override { SetRaycastBlockerActivation(true); }
    void OnEnable() override;
    void OnDisable() override;
    /// Closes it, unless it is closing already.
    void OnBtnCloseClick();

private:
    Engine::Routine Co_IntroRaycastBlocker();
    Engine::Routine Co_Close();

    float _introRaycastBlockTime = 0.3f;
    float _closeDelay = 0.3f;
    std::vector<Engine::Ref<UIControl>> _initialUIControls;
    Engine::Ref<Engine::Image> _imgRaycastBlocker;
    Engine::RoutineHandle _introBlock;
    Engine::RoutineHandle _closing;
    bool _isInClosingProcess = false;
};

}
