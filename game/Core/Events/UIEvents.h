#pragma once

#include "engine/Core/Objects/Event.h"

namespace Engine {

class Camera;

}

namespace Ostrand::Core {

/// The state of the screens, for those that know none of them.
struct UIEvents {
    static inline Engine::GlobalEvent<> OnFullScreenPanelOpen;
    static inline Engine::GlobalEvent<> OnFullScreenPanelClose;
    static inline Engine::GlobalEvent<> OnTutorialsHide;
    static inline Engine::GlobalEvent<> OnTutorialsShow;
    static inline Engine::GlobalEvent<Engine::Camera&> OnUICameraEnable;
    // Around the camera's flight over a level.
    static inline Engine::GlobalEvent<> OnPlayerInputDisabled;
    static inline Engine::GlobalEvent<> OnPlayerInputEnabled;
};

}
