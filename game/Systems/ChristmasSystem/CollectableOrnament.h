#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Christmas {

/// An ornament to pick up in a level. The level side of the event is switched off, so it puts itself away at once.
class CollectableOrnament final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollectableOrnament>&) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}
