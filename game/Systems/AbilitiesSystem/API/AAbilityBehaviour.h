#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Abilities {

/// What an ability does in a level. The definition holds a template of it; a cast asks the template whether it can be
/// spawned, then copies it onto the cat and casts the copy.
class AAbilityBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AAbilityBehaviour>& type);

    /// A persisting behaviour that was not used up is cast again in the next level.
    bool IsPersistingThroughLevels() const { return isPersistingThroughLevels; }

    /// Starts the effect on a fresh copy, and answers whether it started. One that did not removes itself.
    virtual bool Cast() = 0;
    virtual Engine::Ref<Engine::Transform> GetTarget(Engine::Vec3 originPos) = 0;
    /// Asked of the template: false refuses the cast.
    virtual bool CanSpawnBehaviour() = 0;

private:
    bool isPersistingThroughLevels = false;
};

}
