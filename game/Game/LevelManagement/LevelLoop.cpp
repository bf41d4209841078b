#include "game/Game/LevelManagement/LevelLoop.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Objects/Ref.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

struct NoLevel final : Object, ILevelLoop {
    bool IsLevelRunningNormally() const override { return false; }
    void SetCurrentLevelFailed(Core::ELevelFailReason, int) override {}
    void SetCurrentLevelFinishedSuccessfully() override {}
    void SetCatDidTheFirstMovementInCurrentLevel() override {}
    void PlayElectricShockFeedback() override {}
    void PlayObjectDropFeedback() override {}
    void PlayTankBulletCreateFeedback(bool) override {}
    void PlayTankBulletDestroyFeedback(bool) override {}
    LayerMask PoliceVisionLayerMask() const override { return {}; }
    LayerMask PoliceDetectionLayerMask() const override { return {}; }
};

Global<NoLevel> noLevel;
Global<std::vector<Ref<ILevelLoop>>> registeredLevels;

}

ILevelLoop& LevelLoop::Current() {
    std::vector<Ref<ILevelLoop>>& levels = *registeredLevels;
    // Dead entries go first, since `back()` could otherwise be one of them.
    std::erase_if(levels, [](const Ref<ILevelLoop>& level) { return !level; });
    return levels.empty() ? static_cast<ILevelLoop&>(*noLevel) : *levels.back();
}

void LevelLoop::Register(ILevelLoop& level) {
    // Registering a level again moves it to the end, which makes it current, instead of listing it
    // twice.
    Unregister(level);
    registeredLevels->push_back(level);
}

void LevelLoop::Unregister(const ILevelLoop& level) {
    std::erase_if(*registeredLevels, [&](const Ref<ILevelLoop>& each) { return !each || each.Get() == &level; });
}

}
