/*
 * Turns the remote force-update parameter, or a built-in sample when the settings ask for it, from
 * JSON into thresholds. Empty text and unreadable JSON both end as an empty optional, so callers
 * need only one check.
 */
#include "sdk/ForceUpdate/ForceUpdateConfig.h"

#include "sdk/Settings.h"

namespace Velmor {

using namespace Engine;

void ForceUpdateData::Describe(TypeBuilder<ForceUpdateData>& type) {
    type.Field("hard", &ForceUpdateData::Hard).Field("soft", &ForceUpdateData::Soft);
}

ENGINE_TYPE(ForceUpdateConfig, VelmorRemoteConfigParameter);

std::optional<ForceUpdateData> ForceUpdateConfig::GetValue() const {
    constexpr VelmorLogger Logger{"ForceUpdateConfig"};
    const bool isFake = Settings::Instance().isFakeForceUpdateConfigEnabled;
    Logger.Debug("{}", isFake ? "Fetching Fake ForceUpdateConfig" : "Fetching ForceUpdateConfig from remote ");
    // The sample still goes through the parser below, so it exercises the same path as remote
    // text.
    const std::string text = isFake ? R"({"hard": 5, "soft": 8})" : ActivatedText();
    if (text.empty()) {
        Logger.Debug("ForceUpdateConfig's Data is Null or empty");
        return std::nullopt;
    }
    try {
        // Parsing to an optional lets JSON that holds no value be told apart from real thresholds;
        // it is then thrown into the same handler as malformed text.
        const auto data = FromJson<std::optional<ForceUpdateData>>(text);
        if (!data) throw DataError("jsonData holds no value.");
        Logger.Debug("Fetched ForceUpdate config's Data ");
        return data;
    } catch (const DataError& error) {
        Logger.Error("Failed to deserialize data from remote:  {}", error.what());
        return std::nullopt;
    }
}

}
