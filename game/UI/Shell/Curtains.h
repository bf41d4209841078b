/*
 * Declares a curtain that many callers can share: their callbacks wait in two queues, one for each
 * turning point of the clip.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "game/Core/Signals/ScreenSignals.h"

namespace Ostrand::UI {

/// Covers a change of screen. Its clip calls `CurtainsClosed` and then `CurtainsOpenAgain`.
class Curtains final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Curtains>& type);

private:
    using Callbacks = std::vector<std::function<void()>>;

    void OnCreate() override;
    void StartCurtainAnimation(const Core::StartCurtainAnimationSignal& signal);
    void CurtainsClosed();
    void CurtainsOpenAgain();
    void SetShown(bool isShown) const;

    std::vector<Engine::Ref<Engine::Entity>> curtainObjects;
    Engine::Ref<Engine::Entity> inputBlocker;
    Callbacks _onCurtainsClosed;
    Callbacks _onCurtainsOpen;
    // True from the start signal until CurtainsClosed. Meanwhile a further signal only queues its
    // callbacks, and CurtainsOpenAgain does nothing.
    bool _isClosing = false;
};

}
