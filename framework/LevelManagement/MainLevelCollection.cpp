/*
 * Plays the main list once, then repeats a shuffled loop of chosen levels without end. List
 * indexes past the main list map to loop entries, whose values are positions in the main list. The
 * loop is built on first use and kept.
 */
#include "framework/LevelManagement/MainLevelCollection.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/LevelManagement/SubtractiveGenerator.h"

#include <map>
#include <numeric>

namespace Velmor::LevelManagement {

using namespace Engine;

ENGINE_TYPE(MainLevelCollection, ALevelCollection);

void MainLevelCollection::Describe(TypeBuilder<MainLevelCollection>& type) {
    type.Field("loopingLevelDefinitions", &MainLevelCollection::loopingLevelDefinitions)
        .Field("seed", &MainLevelCollection::seed);
}

int MainLevelCollection::GetNextLevelListIndex() const {
    const int index = std::max(StoredSettings::GetInt(LastLevelIndexKey), 0);
    // An empty list returns here, before the modulo by a loop size of zero.
    if (index < Count() || Count() == 0) return index;
    // With 20 levels and a loop of 5, stored index 27 becomes 20 + 7 % 5 = 22; both lead to loop
    // entry 2.
    return Count() + (index - Count()) % static_cast<int>(Loop().size());
}

int MainLevelCollection::GetLevelIdFromListIndex(int levelIndex) const {
    if (Count() == 0) return 0;
    return LevelDefinitions()[GetLevelPositionFromListIndex(levelIndex)]->Id();
}

int MainLevelCollection::GetLevelPositionFromListIndex(int levelIndex) const {
    if (Count() == 0) return -1;
    if (levelIndex < Count()) return std::max(levelIndex, 0);
    return Loop()[(levelIndex - Count()) % Loop().size()];
}

const std::vector<int>& MainLevelCollection::Loop() const {
    if (_shuffledLoopingPositions.empty()) InitializeShuffledLevels();
    return _shuffledLoopingPositions;
}

void MainLevelCollection::InitializeShuffledLevels() const {
    SubtractiveGenerator generator(seed);
    std::vector<int> taken;
    std::multimap<int32_t, int> byKey;
    for (const Ref<LevelDefinition>& level : loopingLevelDefinitions) {
        const auto place = std::ranges::find(LevelDefinitions(), level);
        if (place == LevelDefinitions().end()) continue;
        const int position = static_cast<int>(place - LevelDefinitions().begin());
        // Repeats are dropped before a key is drawn, so they do not shift the keys of later
        // levels.
        if (std::ranges::count(taken, position) != 0) continue;
        taken.push_back(position);
        byKey.emplace(generator.Next(), position);
    }
    // Walking the map in key order is the shuffle; equal keys keep their order of insertion.
    for (const auto& [key, position] : byKey) _shuffledLoopingPositions.push_back(position);
    if (!_shuffledLoopingPositions.empty()) return;
    // With no usable looping level, the whole main list repeats in its own order.
    _shuffledLoopingPositions.resize(LevelDefinitions().size());
    std::iota(_shuffledLoopingPositions.begin(), _shuffledLoopingPositions.end(), 0);
}

}
