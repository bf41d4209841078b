#pragma once

#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Core {

/// The config of a system that can be switched off as a whole.
class FeatureConfig : public Velmor::Systems::ASystemConfig {
public:
    static void Describe(Engine::TypeBuilder<FeatureConfig>& type);

    bool IsFeatureEnabled() const { return isFeatureEnabled; }

protected:
    bool isFeatureEnabled = false;
};

}
