#pragma once

#include "sdk/Segmentation/UserSegmentationInfo.h"

namespace Velmor {

enum class ConfigType { DynamicCooldown, DynamicAdSettings, GracePeriod };
ENGINE_ENUM(ConfigType, DynamicCooldown, DynamicAdSettings, GracePeriod);

/// Writes one kind of remote advert config into the SDK's live settings.
class IConfigHandler {
public:
    virtual ~IConfigHandler() = default;

    /// False when there was nothing to apply for the segment.
    virtual bool ApplyConfig(const UserSegmentationInfo& segment) const = 0;
};

}
