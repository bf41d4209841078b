#pragma once

#include "engine/Scene/Component.h"

namespace Velmor::Core {

/// Keeps its entity through scene changes.
class PersistentSceneObject final : public Engine::Component {
private:
    void OnCreate() override;
};

}
