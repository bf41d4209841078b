#pragma once

#include "engine/Core/Time/DateTime.h"

namespace Velmor {

/// Where the player came from. Any text may be empty.
struct UserAttributionData {
    std::string UserID;
    std::string NetworkName;
    std::string ChannelName;
    std::string CampaignName;
    std::string SourceBundleID;
    Engine::DateTime CreatedAt;
};

}
