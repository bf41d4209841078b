#include "framework/LevelManagement/MainLevelCollection.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/LevelManagement/SubtractiveGenerator.h"

namespace Velmor::LevelManagement {

using namespace Engine;

ENGINE_TYPE(MainLevelCollection, ALevelCollection);

void MainLevelCollection::Describe(TypeBuilder<MainLevelCollection>& type) {
    type.Field("loopingLevelDefinitions", &MainLevelCollection::loopingLevelDefinitions)
        .Field("seed", &MainLevelCollection::seed);
}

int MainLevelCollection::GetNextLevelListIndex() const {
    const int index = std::max(StoredSettings::GetInt(LastLevelIndexKey), 0);
    if (index < Count() || Count() == 0) return index;
    return Count() + (index - Count()) % static_cast<int>(Loop().size());
}

int MainLevelCollection::GetLevelIdFromListIndex(int levelIndex) const {
    if (Count() == 0) return 0;
    if (levelIndex < Count()) return LevelDefinitions()[std::max(levelIndex, 0)]->Id();
    return Loop()[(levelIndex - Count()) % Loop().size()]->Id();
}

const LevelList& MainLevelCollection::Loop() const {
    if (_shuffledLoopingLevels.empty()) InitializeShuffledLevels();
    return _shuffledLoopingLevels.empty() ? LevelDefinitions() : _shuffledLoopingLevels;
}

void MainLevelCollection::InitializeShuffledLevels() const {
    SubtractiveGenerator generator(seed);
    LevelList taken;
    std::multimap<int32_t, Ref<LevelDefinition>> byKey;
    for (const Ref<LevelDefinition>& level : loopingLevelDefinitions) {
        if (std::ranges::count(LevelDefinitions(), level) == 0 || std::ranges::count(taken, level) != 0) continue;
        taken.push_back(level);
        byKey.emplace(generator.Next(), level);
    }
    for (const auto& [key, level] : byKey) _shuffledLoopingLevels.push_back(level);
}

}
