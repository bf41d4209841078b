#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Velmor {

/// A player's report with the facts around it, as the feedback service takes it.
struct FeedbackData {
    struct FeedbackMessage {
        static void Describe(Engine::TypeBuilder<FeedbackMessage>& type);

        std::string header_field;
        std::string details_field;
    };

    static void Describe(Engine::TypeBuilder<FeedbackData>& type);
    /// Adds the facts about the game and the device.
    static FeedbackData Create(FeedbackMessage message, std::string hasNoAds, int sdkTestGroupID,
                               std::string levelNumber);

    std::string game_name;
    std::string game_version;
    std::string game_build_version;
    std::string game_os_version;
    std::string no_ads_purchase;
    std::string current_level;
    std::string device_name;
    std::string sdk_test_group;
    std::string device_language;
    FeedbackMessage payload;
};

}
