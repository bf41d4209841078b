/*
 * Lets content set the switch by name; the default leaves the feature off.
 */
#include "game/Core/Config/FeatureConfig.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(FeatureConfig, Velmor::Systems::ASystemConfig);

void FeatureConfig::Describe(TypeBuilder<FeatureConfig>& type) {
    type.Field("isFeatureEnabled", &FeatureConfig::isFeatureEnabled);
}

}
