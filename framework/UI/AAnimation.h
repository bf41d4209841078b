#pragma once

#include "engine/Scene/Component.h"

namespace Velmor::UI {

/// Plays on request. The items of a list pass their positions, to start one after another.
class AAnimation : public Engine::Component {
public:
    virtual void StartAnimation(int offsetIndex) = 0;
    virtual void StopAnimation() = 0;
};

}
