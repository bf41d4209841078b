/*
 * Builds the record that is sent as a feedback report. `Create` joins what the caller knows (the
 * message, level, purchase flag and test group) with facts read from the application and the
 * device service, and the `Describe` methods bind each member to a field name for serialisation.
 */
#include "sdk/FeedbackReport/FeedbackData.h"

#include "engine/App/Application.h"
#include "engine/Core/Text/Text.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Velmor {

using namespace Engine;

namespace {

std::string Truncate(std::string_view fact) {
    // Caps only the facts read from the application and the device; the player's message and the
    // level number go in at full length.
    constexpr size_t LongestFact = 256;
    return std::string(Text::Left(fact, LongestFact));
}

}

void FeedbackData::FeedbackMessage::Describe(TypeBuilder<FeedbackMessage>& type) {
    // These names are part of the report's format, so renaming a member should leave its string as
    // it is.
    type.Field("header_field", &FeedbackMessage::header_field).Field("details_field", &FeedbackMessage::details_field);
}

void FeedbackData::Describe(TypeBuilder<FeedbackData>& type) {
    type.Field("game_name", &FeedbackData::game_name)
        .Field("game_version", &FeedbackData::game_version)
        .Field("game_build_version", &FeedbackData::game_build_version)
        .Field("game_os_version", &FeedbackData::game_os_version)
        .Field("no_ads_purchase", &FeedbackData::no_ads_purchase)
        .Field("current_level", &FeedbackData::current_level)
        .Field("device_name", &FeedbackData::device_name)
        .Field("sdk_test_group", &FeedbackData::sdk_test_group)
        .Field("device_language", &FeedbackData::device_language)
        .Field("payload", &FeedbackData::payload);
}

// The strings and the message are taken by value and moved into the result, so a caller that still
// needs them must pass copies.
FeedbackData FeedbackData::Create(FeedbackMessage message, std::string hasNoAds, int sdkTestGroupID,
                                  std::string levelNumber) {
    const auto& device = Platform::Services::Get<Platform::IDevice>();
    // Designated initialisers must follow the order in which the members are declared, so
    // reordering the struct means reordering this list.
    return {.game_name = Truncate(Application::Info().name),
            .game_version = Truncate(Application::Info().version),
            .game_build_version = "0",
            .game_os_version = Truncate(device.OperatingSystem()),
            .no_ads_purchase = std::move(hasNoAds),
            .current_level = std::move(levelNumber),
            .device_name = Truncate(device.Model()),
            .sdk_test_group = std::to_string(sdkTestGroupID),
            .device_language = Truncate(device.Language()),
            .payload = std::move(message)};
}

}
