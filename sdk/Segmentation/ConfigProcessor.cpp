/*
 * Turns the config names of a segment into handlers and applies them one after another.
 * ApplyConfigsForSegment() gets a fresh set from GetConfigHandlers(), which maps names to types
 * and types to handlers, and the set is destroyed when the call ends. The callback runs inside the
 * loop, and only for handlers that report success.
 */
#include "sdk/Segmentation/ConfigProcessor.h"

#include "sdk/Segmentation/DynamicAdSettingsConfig.h"
#include "sdk/Segmentation/DynamicCooldownConfig.h"
#include "sdk/Segmentation/GracePeriodConfig.h"

namespace Velmor {

namespace {

// Names must match exactly, including case: "Cooldowns" gives no type.
std::optional<ConfigType> TryGetConfigType(std::string_view name) {
    if (name == "cooldowns") return ConfigType::DynamicCooldown;
    if (name == "ad_settings") return ConfigType::DynamicAdSettings;
    if (name == "grace_periods") return ConfigType::GracePeriod;
    return std::nullopt;
}

// The last line serves every type not tested above, so a new type needs a branch here as well as a
// name.
std::unique_ptr<IConfigHandler> MakeHandler(ConfigType type) {
    if (type == ConfigType::DynamicCooldown) return std::make_unique<DynamicCooldownHandler>();
    if (type == ConfigType::DynamicAdSettings) return std::make_unique<DynamicAdSettingsHandler>();
    return std::make_unique<GracePeriodHandler>();
}

}

void ConfigProcessor::ApplyConfigsForSegment(const UserSegmentationInfo& segment,
                                             const std::function<void(const ConfigAppliedEventArgs&)>& onConfigApplied,
                                             bool isPended) {
    for (const auto& [type, handler] : GetConfigHandlers(segment))
        if (handler->ApplyConfig(segment)) onConfigApplied({segment, type, isPended});
}

ConfigProcessor::Handlers ConfigProcessor::GetConfigHandlers(const UserSegmentationInfo& segment) {
    Handlers handlers;
    if (!segment.HasValidConfigs()) {
        Logger.Debug("No config types found in segmentation data");
        return handlers;
    }
    Logger.Debug("Processing config types for segment:  {}", segment.SegmentationId);
    for (const std::string& name : segment.Configs) {
        const std::optional<ConfigType> type = TryGetConfigType(name);
        if (!type) Logger.Debug("Invalid config type:  {}", name);
        // The first mention of a type wins. The names "cooldowns", "cooldowns" and "other" give
        // one handler, and only "other" is logged as invalid.
        if (!type || handlers.contains(*type)) continue;
        Logger.Debug("Found config type in segmentation data:  {} {}", *type, name);
        handlers[*type] = MakeHandler(*type);
        Logger.Debug("Added config type handler:  {}", *type);
    }
    return handlers;
}

}
