#pragma once

#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::LevelManagement {

/// The catalogue label of the levels whose scene names end in a number of this range, both ends included.
class ALevelPackRule : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<ALevelPackRule>& type);

    std::string label;
    int minLevelIndex = 0;
    int maxLevelIndex = 0;
};

/// The asset "LevelPackRuleConfig", which need not exist.
class LevelPackRuleConfig final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<LevelPackRuleConfig>& type);

    /// That of the first rule that holds the number after the key's last "_"; empty when there is none.
    static std::string GetLevelPackLabelForKey(std::string_view key);

private:
    std::vector<Engine::Ref<ALevelPackRule>> levelPackRules;
};

}
