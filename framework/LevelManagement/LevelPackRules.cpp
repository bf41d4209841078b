/*
 * Finds the pack label for a scene key by matching the number at its end against the configured
 * ranges.
 */
#include "framework/LevelManagement/LevelPackRules.h"

#include "engine/Content/Content.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::LevelManagement {

using namespace Engine;

ENGINE_TYPE(ALevelPackRule, Core::ADefinition);
ENGINE_TYPE(LevelPackRuleConfig, Asset);

void ALevelPackRule::Describe(TypeBuilder<ALevelPackRule>& type) {
    type.Field("label", &ALevelPackRule::label)
        .Field("minLevelIndex", &ALevelPackRule::minLevelIndex)
        .Field("maxLevelIndex", &ALevelPackRule::maxLevelIndex);
}

void LevelPackRuleConfig::Describe(TypeBuilder<LevelPackRuleConfig>& type) {
    type.Field("levelPackRules", &LevelPackRuleConfig::levelPackRules);
}

std::string LevelPackRuleConfig::GetLevelPackLabelForKey(std::string_view key) {
    const Ref<LevelPackRuleConfig> config = Content::TryLoad<LevelPackRuleConfig>("LevelPackRuleConfig");
    // "Level_12" gives 12. Without an underscore, rfind plus one wraps to 0 and the whole key is
    // parsed.
    const std::optional<int> number = Text::ParseInt(key.substr(key.rfind('_') + 1));
    if (!config || !number) return {};
    // Where ranges overlap, the order of the rules decides.
    for (const Ref<ALevelPackRule>& rule : config->levelPackRules)
        if (rule && rule->minLevelIndex <= number && number <= rule->maxLevelIndex) return rule->label;
    return {};
}

}
