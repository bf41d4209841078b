/*
 * Decides which world the guards see: the one registered last that still exists, or a built-in one
 * with no cat and no running level. Callers therefore get a usable world even before one is
 * registered.
 */
#include "game/Game/Objects/Police/PoliceWorld.h"

#include "game/Game/Objects/Police/Police.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PoliceStandInWorld, Component);

namespace {

struct NoCat final : Object, IPoliceWorld {
    Ref<Entity> Cat() const override { return nullptr; }
    Vec3 CatPosition() const override { return Vec3(0); }
    bool IsCatBig() const override { return false; }
    bool IsCatHidden() const override { return false; }
    bool IsLevelRunningNormally() const override { return false; }
    LayerMask VisionLayers() const override { return {}; }
    LayerMask DetectionLayers() const override { return {}; }
    void CatchCat(Police&) override {}
    void PauseCat() override {}
    void ResumeCat() override {}
    void PlayElectricShockFeedback() override {}
};

Global<NoCat> noCat;
// In order of registration; the last entry is the one in use.
Global<std::vector<Ref<IPoliceWorld>>> registered;

}

IPoliceWorld& PoliceWorld::Current() {
    std::vector<Ref<IPoliceWorld>>& worlds = *registered;
    // Worlds that are gone are dropped first, so `back` refers to one that still exists.
    std::erase_if(worlds, [](const Ref<IPoliceWorld>& world) { return !world; });
    return worlds.empty() ? static_cast<IPoliceWorld&>(*noCat) : *worlds.back();
}

void PoliceWorld::Register(IPoliceWorld& world) {
    // Removing it first keeps each world in the list once and moves a known one to the end: with A
    // and B registered, registering A again gives B, A, and A becomes current. Unregistering A
    // then brings B back.
    Unregister(world);
    registered->push_back(world);
}

void PoliceWorld::Unregister(const IPoliceWorld& world) {
    std::erase_if(*registered, [&](const Ref<IPoliceWorld>& each) { return !each || each.Get() == &world; });
}

void PoliceStandInWorld::Describe(TypeBuilder<PoliceStandInWorld>& type) {
    type.Field("cat", &PoliceStandInWorld::cat)
        .Field("visionLayers", &PoliceStandInWorld::visionLayers)
        .Field("detectionLayers", &PoliceStandInWorld::detectionLayers)
        .Field("isCatBig", &PoliceStandInWorld::isCatBig)
        .Field("isCatHidden", &PoliceStandInWorld::isCatHidden)
        .Field("isLevelRunning", &PoliceStandInWorld::isLevelRunning);
}

Vec3 PoliceStandInWorld::CatPosition() const {
    return cat ? cat->GetTransform().Position() : Vec3(0);
}

void PoliceStandInWorld::CatchCat(Police& guard) {
    Log::Info("{} caught the cat", guard.Name());
}

}
