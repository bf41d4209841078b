#pragma once

#include "sdk/Singleton/VelmorSingleton.h"

namespace Ostrand::Core {

/// Carries what the cat has picked up in a level. It is found in the scene: being abstract, it cannot be made.
class GameplayComponent : public Velmor::UISingleton<GameplayComponent> {
public:
    virtual int GetCollectedItemCount() const = 0;
    /// After that many seconds.
    virtual void DestroyFirstCollectedItem(float delay) = 0;
    virtual Engine::Transform& GetItemRootTransform() const = 0;
};

}
