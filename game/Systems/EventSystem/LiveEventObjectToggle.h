#pragma once

#include "engine/Scene/Component.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Systems/EventSystem/LiveEventDefinition.h"

namespace Ostrand::Core {

/// Shows an entity only if a live event is switched on and running.
class LiveEventObjectToggle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LiveEventObjectToggle>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ToggleObject();

    bool triggerOnStart = false;
    bool triggerOnEnable = false;
    Engine::Ref<Engine::Entity> objectToToggle; ///< With none, its own entity.
    Velmor::Core::DefinitionRef<LiveEventDefinition> eventDefinition;
};

}
